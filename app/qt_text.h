#pragma once
// The program's own texts (UTF-8, as Tr and FillIn give them) where Qt wants a QString.
#include <QString>

#include <string>

namespace orv::app {

inline QString QtText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace orv::app
