#pragma once
// The browser's view of `ImageCollection`: which entries exist and the size of the source
// picture that the scaling rule picks, so that the panel model lays the header out around
// the picture the window will show.
#include "app/image_collection.h"
#include "browser/image_source.h"

namespace orv::app {

class CollectionImageSource : public browser::ImageSource {
public:
    explicit CollectionImageSource(const ImageCollection& collection) : collection_(collection) {}
    // Nothing for a name the collection lacks and for an entry whose chosen picture is empty.
    std::optional<browser::TextSize> ChosenSize(std::string_view name, int width, int height) const override;

private:
    const ImageCollection& collection_;
};

}  // namespace orv::app
