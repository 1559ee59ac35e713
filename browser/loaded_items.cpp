/*
 * Makes a single panel pass and feeds each place to both the facts reader and the lines reader,
 * then takes both results.
 */
#include "browser/loaded_items.h"

namespace orv::browser {

LoadedItems ReadLoadedItems(const Documents& docs, const ImageSource& images) {
    ItemFactsReader facts(docs);
    ItemLinesReader lines;
    ReadListedPanels(docs, images, [&](const ListedPanel& listed) {
        facts.Read(listed);
        lines.Read(listed);
    });
    return {facts.Take(), lines.Take()};
}

}  // namespace orv::browser
