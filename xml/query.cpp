#include "xml/detail/query.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "xml/query_cache.h"

#include "base/error.h"
#include "base/program_text.h"

namespace orv::xml {
namespace {

// Distinct query texts are a handful of constants in the program; the limit only guards
// against a caller that builds query texts from data.
constexpr std::size_t kMaxCachedQueries = 256;

pugi::xpath_variable_set DeclareStrings(Vars vars) {
    pugi::xpath_variable_set set;
    for (const auto& [name, value] : vars) set.add(std::string(name).c_str(), pugi::xpath_type_string);
    return set;
}

// The variable set must outlive the query compiled against it and keep its address.
struct CompiledQuery {
    CompiledQuery(const std::string& text, Vars vars)
        : variables(DeclareStrings(vars)), query(text.c_str(), &variables) {}
    pugi::xpath_variable_set variables;
    pugi::xpath_query query;
};

}  // namespace

struct QueryCache {
    std::unordered_map<std::string, std::unique_ptr<CompiledQuery>> queries;
};

namespace {

// The calling thread's cache: a plain pointer, so that nothing runs when the thread ends.
thread_local QueryCache* tCache = nullptr;

QueryCache& ThisThreadsCache() {
    // A thread without a ThreadQueryCache keeps this one until the program ends.
    if (!tCache) tCache = new QueryCache;  // NOLINT(cppcoreguidelines-owning-memory)
    return *tCache;
}

std::string CacheKey(std::string_view query, Vars vars) {
    std::string key(query);
    for (const auto& [name, value] : vars) {
        key += '\x1f';
        key += name;
    }
    return key;
}

[[noreturn]] void FailQuery(std::string_view query, std::string_view why) {
    Fail(kXmlError, FillIn(Tr("Messages", "Die XPath-Abfrage \"%1\" ist ungültig: %2"), {query, why}));
}

CompiledQuery& Compile(std::string_view query, Vars vars) {
    auto& cache = ThisThreadsCache().queries;
    std::string key = CacheKey(query, vars);
    if (auto it = cache.find(key); it != cache.end()) return *it->second;
    if (cache.size() >= kMaxCachedQueries) cache.clear();
    try {
        auto compiled = std::make_unique<CompiledQuery>(std::string(query), vars);
        if (!compiled->query) FailQuery(query, compiled->query.result().description());
        if (compiled->query.return_type() != pugi::xpath_type_node_set)
            FailQuery(query, Tr("Messages", "sie liefert keine Knoten"));
        return *cache.emplace(std::move(key), std::move(compiled)).first->second;
    } catch (const pugi::xpath_exception& e) {
        FailQuery(query, e.what());
    }
}

CompiledQuery& Bind(std::string_view query, Vars vars) {
    CompiledQuery& compiled = Compile(query, vars);
    for (const auto& [name, value] : vars)
        compiled.variables.set(std::string(name).c_str(), std::string(value).c_str());
    return compiled;
}

}  // namespace

ThreadQueryCache::ThreadQueryCache() : own_(std::make_unique<QueryCache>()), outer_(tCache) { tCache = own_.get(); }

ThreadQueryCache::~ThreadQueryCache() { tCache = outer_; }

pugi::xpath_node EvaluateFirst(pugi::xml_node context, std::string_view query, Vars vars) {
    return Bind(query, vars).query.evaluate_node(context);
}

pugi::xpath_node_set EvaluateAll(pugi::xml_node context, std::string_view query, Vars vars) {
    pugi::xpath_node_set result = Bind(query, vars).query.evaluate_node_set(context);
    result.sort();  // document order, whatever order the engine collected them in
    return result;
}

}  // namespace orv::xml
