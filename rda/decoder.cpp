#include "rda/decoder.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "base/program_text.h"
#include "rda/detail/cipher.h"
#include "rda/detail/damage.h"
#include "rda/format.h"

namespace orv::rda {

namespace {
// Piece sizes, measured with bench-extract: compressed input in 256 KiB reads; inflated
// output in 2 MiB pieces, since every inflate() call and every write of a piece has a fixed
// cost (zlib refreshes its 32 KiB window per call) and smaller pieces were visibly slower.
constexpr size_t kReadPiece = 256 * 1024;
constexpr size_t kInflatePiece = 2 * 1024 * 1024;
}  // namespace

uint64_t MaxInflatedSize(uint64_t stored) {
    constexpr uint64_t kRatio = 1032, kSlack = 64;
    if (stored > (std::numeric_limits<uint64_t>::max() - kSlack) / kRatio) return std::numeric_limits<uint64_t>::max();
    return stored * kRatio + kSlack;
}

struct RegionDecoder::Zlib {
    z_stream z{};
    bool ready = false;
    ~Zlib() {
        if (ready) inflateEnd(&z);
    }
    bool Restart() {
        if (ready) return inflateReset(&z) == Z_OK;
        ready = inflateInit(&z) == Z_OK;
        return ready;
    }
};

RegionDecoder::RegionDecoder(InputFile& file) : file_(file), zlib_(std::make_unique<Zlib>()) {}

RegionDecoder::~RegionDecoder() = default;

void RegionDecoder::Decode(const Region& region, const ChunkSink& sink, const std::string& what) {
    // An empty region needs no stream, whatever the flags say.
    if (region.stored == 0 && region.decoded == 0) return;
    if (region.flags & kCompressed)
        Inflate(region, sink, what);
    else if (region.stored != region.decoded)
        Damaged(file_.Path(), FillIn(Tr("Messages", "%1: gespeicherte Größe %2 ungleich entpackter Größe %3"),
                                     {what, std::to_string(region.stored), std::to_string(region.decoded)}));
    else
        Copy(region, sink);
}

void RegionDecoder::Copy(const Region& region, const ChunkSink& sink) {
    XorCipher cipher;
    in_.resize(kReadPiece);
    for (uint64_t done = 0; done < region.stored;) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(kReadPiece, region.stored - done));
        file_.ReadAt(region.offset + done, in_.data(), n);
        done += n;
        if (region.flags & kEncrypted) cipher.Apply(in_.data(), n, done == region.stored);
        sink(std::string_view(in_.data(), n));
    }
}

void RegionDecoder::Inflate(const Region& region, const ChunkSink& sink, const std::string& what) {
    auto fail = [&](const std::string& why) { Damaged(file_.Path(), why); };
    if (!zlib_->Restart()) fail(FillIn(Tr("Messages", "%1: zlib lässt sich nicht starten"), {what}));
    z_stream& z = zlib_->z;
    XorCipher cipher;
    in_.resize(kReadPiece);
    out_.resize(kInflatePiece);
    uint64_t read = 0, produced = 0;
    bool ended = false;
    while (!ended && read < region.stored) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(kReadPiece, region.stored - read));
        file_.ReadAt(region.offset + read, in_.data(), n);
        read += n;
        if (region.flags & kEncrypted) cipher.Apply(in_.data(), n, read == region.stored);
        z.next_in = reinterpret_cast<Bytef*>(in_.data());
        z.avail_in = static_cast<uInt>(n);
        do {
            z.next_out = reinterpret_cast<Bytef*>(out_.data());
            z.avail_out = static_cast<uInt>(out_.size());
            const int rc = inflate(&z, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                fail(FillIn(Tr("Messages", "%1: zlib-Strom fehlerhaft (%2)"), {what, z.msg ? z.msg : "?"}));
            const size_t got = out_.size() - z.avail_out;
            produced += got;
            if (produced > region.decoded)
                fail(FillIn(Tr("Messages", "%1: entpackt zu mehr als %2 Bytes"),
                            {what, std::to_string(region.decoded)}));
            if (got > 0) sink(std::string_view(out_.data(), got));
            ended = rc == Z_STREAM_END;
        } while (!ended && (z.avail_in > 0 || z.avail_out == 0));
    }
    if (!ended) fail(FillIn(Tr("Messages", "%1: zlib-Strom endet vorzeitig"), {what}));
    if (produced != region.decoded)
        fail(FillIn(Tr("Messages", "%1: entpackt zu %2 statt %3 Bytes"),
                    {what, std::to_string(produced), std::to_string(region.decoded)}));
}

}  // namespace orv::rda
