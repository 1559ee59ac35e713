#pragma once
// How a text of the data reads on the panel. The game writes its texts for its own text
// engine: line breaks as "<br/>", bold parts in "<b>…</b>", colours in "<font …>" tags, and
// references to other texts as "[AssetData(GUID) Text]". The panel shows plain text, so every
// text it shows passes through here after the panel's own rules (the description's bold
// head, the action text's "<b>" removal) have taken what they need from it.
#include <string>
#include <string_view>

namespace orv::browser {

class Documents;

// "<br/>", "<br />" and "<br>" (any letter case) become a line break; every other tag goes,
// "<b>" and "</b>" included. A tag is "<", an optional "/", a letter, then letters or digits,
// then optionally a blank and any characters other than "<" and ">", then ">". A "<" that
// starts no tag stays as it is ("Kosten < 5"), and so does every ">" outside a tag.
std::string ApplyGameMarkup(std::string_view text);

// Without the characters a reader cannot see: zero-width spaces (the game puts them after
// hyphens), joiners and soft hyphens. A search for what the player reads must find the text,
// and a copy must not carry them.
std::string WithoutInvisibles(std::string_view text);

// The text as the panel shows it: references replaced by the German texts of their GUIDs
// (three levels deep; a GUID without German text keeps its reference), then the markup rule,
// then without invisible characters.
std::string ShownText(const Documents& docs, std::string_view text);

}  // namespace orv::browser
