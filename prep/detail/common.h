#pragma once
// Small helpers that several preparation steps share.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "xml/document.h"

namespace orv::prep {

namespace fs = std::filesystem;

// The file `name` in `dir`, matched without regard to letter case as the game's and the
// program's file names always were; dir / name when there is none yet.
fs::path In(const fs::path& dir, std::string_view name);

// The document's root; throws Error(kXmlError) naming the file when it did not load.
xml::Node RequireRoot(const xml::Document& doc);

// The text of the first node that `query` selects below `node`; throws Error(kXmlError)
// naming the element when there is none.
std::string RequiredText(const xml::Node& node, std::string_view query);
// The same for a value of an asset: the error names the element and the asset's GUID, so
// that the report says which item to look at.
std::string RequiredAssetText(const xml::Node& asset, std::string_view query);
// Throws Error(kXmlError): the element `path` is missing in the asset (named by its GUID).
[[noreturn]] void FailMissingInAsset(const xml::Node& asset, std::string_view path);

// The text of the first match, or `fallback` when there is none.
std::string TextOr(const xml::Node& node, std::string_view query, std::string_view fallback);

// Lines with CR LF after each (the last one too), written to a temporary file and renamed
// over the target, so that a failure never leaves a half-written file.
void WriteLines(const fs::path& path, const std::vector<std::string>& lines, bool withBom = false);

// Hands memory that large documents left free back to the system. A document comes in many
// small pieces, which the allocator would otherwise keep for later use; the window stays open
// long after a run and should not hold them.
void ReturnFreedMemory();

// Text for XML element content: a game text holding "&" or "<" must never make the written
// file unreadable.
std::string EscapeText(std::string_view s);

}  // namespace orv::prep
