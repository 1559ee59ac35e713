#include "app/collection_image_source.h"

#include <QString>

namespace orv::app {

std::optional<browser::TextSize> CollectionImageSource::ChosenSize(std::string_view name, int width, int height) const {
    const int index = collection_.IndexOf(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    const CollectionPicture* source = collection_.ChosenSource(index, width, height);
    if (!source || source->IsEmpty()) return std::nullopt;
    return browser::TextSize{source->Size().width(), source->Size().height()};
}

}  // namespace orv::app
