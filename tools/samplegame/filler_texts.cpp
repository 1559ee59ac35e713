#include "tools/samplegame/filler_texts.h"

#include <string>

#include "tools/samplegame/filler_words.h"
#include "tools/samplegame/random.h"
#include "tools/samplegame/xml_lines.h"
#include "tools/samplegame/xml_split.h"

namespace orv::samplegame {
namespace {

constexpr uint32_t kFirstOrphanGuid = 9000000;
constexpr size_t kPiece = 1 << 20;

// The words of one file. Both languages draw alike, so each English text is the translation of
// the German text of its GUID.
struct Words {
    const char* sourceName;
    std::string (*name)(Random&);
    std::string (*sentences)(Random&, int);
};

constexpr Words kGermanWords{"texts_german.xml", GermanName, GermanSentences};
constexpr Words kEnglishWords{"texts_english.xml", EnglishTextName, EnglishSentences};

class TextStream {
public:
    TextStream(const rda::FileContent::Emit& emit, uint64_t seed, const Words& words)
        : emit_(emit), seed_(seed), words_(words) {}

    void Raw(std::string_view text) {
        buffer_ += text;
        Flush(false);
    }

    void Record(uint32_t guid, FillerRole role) {
        Random rng(MixSeed(seed_, guid));
        if (role == FillerRole::kSound) return;  // sounds have no text
        Write(guid, role == FillerRole::kText ? words_.sentences(rng, rng.Between(1, 4)) : words_.name(rng));
    }

    void Write(uint32_t guid, const std::string& text) {
        XmlLines x(buffer_, 2);
        x.Open("Text");
        x.Leaf("GUID", guid);
        x.Leaf("Text", text);
        x.Close("Text");
        ++texts_;
        Flush(false);
    }

    void Flush(bool all) {
        if (buffer_.empty() || (!all && buffer_.size() < kPiece)) return;
        emit_(buffer_);
        bytes_ += buffer_.size();
        buffer_.clear();
    }

    uint64_t Bytes() const { return bytes_ + buffer_.size(); }
    size_t Texts() const { return texts_; }
    void CountSample(size_t n) { texts_ += n; }

private:
    const rda::FileContent::Emit& emit_;
    uint64_t seed_;
    const Words& words_;
    std::string buffer_;
    uint64_t bytes_ = 0;
    size_t texts_ = 0;
};

}  // namespace

void FillerTexts::Produce(std::string_view sample, const std::vector<FillerRecord>& records,
                          const rda::FileContent::Emit& emit) {
    german_ = Run(Language::kGerman, sample, records, emit);
}

void FillerTexts::ProduceEnglish(std::string_view sample, std::string_view germanSample,
                                 const std::vector<FillerRecord>& records, const rda::FileContent::Emit& emit) {
    if (orphanEnd_ == 0) Produce(germanSample, records, [](std::string_view) {});
    english_ = Run(Language::kEnglish, sample, records, emit);
}

FillerTexts::Figures FillerTexts::Run(Language language, std::string_view sample,
                                      const std::vector<FillerRecord>& records, const rda::FileContent::Emit& emit) {
    const Words& words = language == Language::kGerman ? kGermanWords : kEnglishWords;
    const XmlSplit split = SplitAtChildren(sample, "Texts", words.sourceName);
    TextStream out(emit, MixSeed(seed_, 4), words);
    out.Raw(split.head);
    const size_t half = records.size() / 2;
    for (size_t i = 0; i < half; ++i) out.Record(records[i].guid, records[i].role);
    out.Raw(split.body);
    out.CountSample(CountOccurrences(split.body, "<GUID>"));
    for (size_t i = half; i < records.size(); ++i) out.Record(records[i].guid, records[i].role);
    // The German file grows to the target; the English one stops at the same GUID, so that both
    // hold the same orphans however long their words are.
    const auto more = [&](uint32_t guid) {
        return language == Language::kGerman ? out.Bytes() + split.tail.size() < targetBytes_ : guid < orphanEnd_;
    };
    Random rng(MixSeed(seed_, 5));
    uint32_t guid = kFirstOrphanGuid;
    for (; more(guid); ++guid)
        if (!reserved_.count(guid)) out.Write(guid, rng.Percent(50) ? words.name(rng) : words.sentences(rng, 2));
    if (language == Language::kGerman) orphanEnd_ = guid;
    out.Raw(split.tail);
    out.Flush(true);
    return Figures{out.Bytes(), out.Texts()};
}

}  // namespace orv::samplegame
