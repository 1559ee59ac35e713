#include "rda/detail/encoder.h"
#include "base/program_text.h"

#include <zlib.h>

#include <algorithm>

#include "base/error.h"
#include "rda/format.h"

namespace orv::rda {

namespace {
constexpr size_t kPiece = 256 * 1024;
}  // namespace

struct RegionEncoder::Zlib {
    z_stream z{};
    bool ready = false;
    ~Zlib() {
        if (ready) deflateEnd(&z);
    }
};

RegionEncoder::RegionEncoder(SaveFile& out, uint32_t flags, int level)
    : out_(out), flags_(flags), level_(level), zlib_(std::make_unique<Zlib>()) {}

RegionEncoder::~RegionEncoder() = default;

void RegionEncoder::Write(std::string_view raw) {
    raw_ += raw.size();
    while (!raw.empty()) {  // zlib counts input in 32 bits
        const std::string_view piece = raw.substr(0, kPiece);
        raw.remove_prefix(piece.size());
        if (flags_ & kCompressed)
            Deflate(piece, false);
        else
            Emit(piece);
    }
}

uint64_t RegionEncoder::Finish() {
    if ((flags_ & kCompressed) && raw_ > 0) Deflate({}, true);
    // Only now is it known that the held-back byte is the region's last one.
    if (flags_ & kEncrypted) cipher_.Apply(pending_.data(), pending_.size(), true);
    out_.Write(pending_);
    stored_ += pending_.size();
    pending_.clear();
    return stored_;
}

void RegionEncoder::Deflate(std::string_view raw, bool finish) {
    z_stream& z = zlib_->z;
    if (!zlib_->ready) {
        if (deflateInit(&z, level_) != Z_OK) Fail(kArchiveError, Tr("Messages", "zlib lässt sich nicht starten."));
        zlib_->ready = true;
    }
    deflated_.resize(kPiece);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    z.avail_in = static_cast<uInt>(raw.size());
    int rc = Z_OK;
    do {
        z.next_out = reinterpret_cast<Bytef*>(deflated_.data());
        z.avail_out = static_cast<uInt>(deflated_.size());
        rc = deflate(&z, finish ? Z_FINISH : Z_NO_FLUSH);
        if (rc == Z_STREAM_ERROR) Fail(kArchiveError, Tr("Messages", "zlib-Kompression fehlgeschlagen."));
        Emit(std::string_view(deflated_.data(), deflated_.size() - z.avail_out));
    } while (z.avail_out == 0 || (finish && rc != Z_STREAM_END));
}

void RegionEncoder::Emit(std::string_view encoded) {
    while (!encoded.empty()) {
        const size_t take = std::min(encoded.size(), kPiece - pending_.size());
        pending_.append(encoded.substr(0, take));
        encoded.remove_prefix(take);
        if (pending_.size() < kPiece) return;
        // Keep the last byte back: if it ends the region and sits at an even position, the
        // cipher must leave it alone, and that is known only at Finish().
        const size_t n = pending_.size() - 1;
        if (flags_ & kEncrypted) cipher_.Apply(pending_.data(), n, false);
        out_.Write(std::string_view(pending_.data(), n));
        stored_ += n;
        pending_.erase(0, n);
    }
}

}  // namespace orv::rda
