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

class TextStream {
public:
    TextStream(const rda::FileContent::Emit& emit, uint64_t seed) : emit_(emit), seed_(seed) {}

    void Raw(std::string_view text) {
        buffer_ += text;
        Flush(false);
    }

    void Record(uint32_t guid, FillerRole role) {
        Random rng(MixSeed(seed_, guid));
        if (role == FillerRole::kSound) return;  // sounds have no text
        Write(guid, role == FillerRole::kText ? GermanSentences(rng, rng.Between(1, 4)) : GermanName(rng));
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
    std::string buffer_;
    uint64_t bytes_ = 0;
    size_t texts_ = 0;
};

}  // namespace

void FillerTexts::Produce(std::string_view sample, const std::vector<FillerRecord>& records,
                          const rda::FileContent::Emit& emit) {
    const XmlSplit split = SplitAtChildren(sample, "Texts", "texts_german.xml");
    TextStream out(emit, MixSeed(seed_, 4));
    out.Raw(split.head);
    const size_t half = records.size() / 2;
    for (size_t i = 0; i < half; ++i) out.Record(records[i].guid, records[i].role);
    out.Raw(split.body);
    out.CountSample(CountOccurrences(split.body, "<GUID>"));
    for (size_t i = half; i < records.size(); ++i) out.Record(records[i].guid, records[i].role);
    Random rng(MixSeed(seed_, 5));
    for (uint32_t guid = kFirstOrphanGuid; out.Bytes() + split.tail.size() < targetBytes_; ++guid)
        if (!reserved_.count(guid)) out.Write(guid, rng.Percent(50) ? GermanName(rng) : GermanSentences(rng, 2));
    out.Raw(split.tail);
    out.Flush(true);
    bytes_ = out.Bytes();
    texts_ = out.Texts();
}

}  // namespace orv::samplegame
