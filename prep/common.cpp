/*
 * Shared helpers for the preparation steps: case-insensitive file lookup, XML accessors that raise
 * kXmlError when something required is missing, text with a fallback, atomic line files, and
 * giving freed memory back to the system.
 */
#include "prep/detail/common.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "base/error.h"
#include "base/files.h"
#include "base/path_text.h"
#include "base/program_text.h"
#include "base/save_file.h"
#include "base/text.h"

namespace orv::prep {

fs::path In(const fs::path& dir, std::string_view name) { return FindIgnoringCase(dir, name); }

xml::Node RequireRoot(const xml::Document& doc) {
    if (!doc.HasRoot()) {
        // If the load itself failed, its message is used. An empty message means the file loaded
        // but had no root, which gets the "no content" message instead.
        const std::string why = doc.LoadError();  // names the file already
        Fail(kXmlError,
             why.empty() ? FillIn(Tr("Messages", "Die XML-Datei \"%1\" hat keinen Inhalt."), {PathToUtf8(doc.Source())})
                         : why);
    }
    return doc.Root();
}

std::string RequiredText(const xml::Node& node, std::string_view query) {
    const xml::Node found = node.SelectSingle(query);
    // The message names only the query, not the node it was looked for under.
    if (!found) Fail(kXmlError, FillIn(Tr("Messages", "Das Element \"%1\" fehlt."), {query}));
    return found.Text();
}

std::string RequiredAssetText(const xml::Node& asset, std::string_view query) {
    const xml::Node found = asset.SelectSingle(query);
    if (!found) FailMissingInAsset(asset, query);
    return found.Text();
}

void FailMissingInAsset(const xml::Node& asset, std::string_view path) {
    // The GUID is read through TextOr, so a missing GUID cannot trigger a second failure. It only
    // chooses the message without a GUID.
    const std::string guid = TextOr(asset, "Values/Standard/GUID", "");
    if (guid.empty())
        Fail(kXmlError, FillIn(Tr("Messages", "Das Element \"%1\" fehlt in einem Asset ohne GUID."), {path}));
    Fail(kXmlError, FillIn(Tr("Messages", "Das Element \"%1\" fehlt im Asset mit der GUID \"%2\"."), {path, guid}));
}

std::string TextOr(const xml::Node& node, std::string_view query, std::string_view fallback) {
    const xml::Node found = node.SelectSingle(query);
    return found ? found.Text() : std::string(fallback);
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines, bool withBom) {
    // JoinCrLf ends lines with CR LF and can put a BOM in front. The whole file is written in one
    // atomic replace.
    WriteFileAtomic(path, JoinCrLf(lines, withBom));
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
    // On glibc, malloc_trim(0) hands freed heap pages back to the system. On other platforms this
    // function does nothing.
    malloc_trim(0);
#endif
}

std::string EscapeText(std::string_view s) { return XmlEscapeText(s); }

}  // namespace orv::prep
