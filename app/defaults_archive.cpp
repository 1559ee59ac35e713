#include "app/defaults_archive.h"

#include <QFile>

namespace orv::app {

std::string EmbeddedDefaults() {
    QFile file(":/defaults/DATA.zip");
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace orv::app
