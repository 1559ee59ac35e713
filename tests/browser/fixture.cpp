#include "fixture.h"

#include "base/text.h"
#include "xml/document.h"

namespace orv::browser::test {

std::string ShortList(const std::vector<ShortItem>& items) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Itemlist>\r\n";
    for (const ShortItem& i : items) {
        xml += "\t<Item GUID=\"" + i.guid + "\" Name=\"" + i.name + "\" Icon=\"" + i.icon + "\" Allocation=\"" +
               i.allocation + "\" Location=\"" + i.location + "\" Buff=\"\">\r\n";
        for (const auto& p : i.products)
            xml += "\t\t<Product Typ=\"" + p[0] + "\" Amount=\"" + p[1] + "\" ICON=\"" + p[2] + "\"/>\r\n";
        xml += "\t</Item>\r\n";
    }
    return xml + "</Itemlist>\r\n";
}

std::string Asset(std::string_view guid, std::string_view values, std::string_view standard) {
    return "<Asset><Template>TestItem</Template><Values><Standard><GUID>" + std::string(guid) + "</GUID>" +
           std::string(standard) + "</Standard>" + std::string(values) + "</Values></Asset>";
}

std::string AssetList(const std::vector<std::string>& assets) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<AssetList xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n";
    for (const std::string& a : assets) xml += "\t" + a + "\r\n";
    return xml + "</AssetList>\r\n";
}

// Texts are escaped, so that a bold head "<b>…</b>" stays text as the game writes it.
std::string GermanPool(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string xml = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TextExport>\r\n\t<Texts>\r\n";
    for (const auto& [guid, text] : texts)
        xml += "\t\t<Text>\r\n\t\t\t<GUID>" + guid + "</GUID>\r\n\t\t\t<Text>" + XmlEscape(text) +
               "</Text>\r\n\t\t</Text>\r\n";
    return xml + "\t</Texts>\r\n</TextExport>\r\n";
}

const std::vector<std::pair<std::string, std::string>>& DefaultTexts() {
    static const std::vector<std::pair<std::string, std::string>> texts{
        {"1010", "Getreide"},
        {"1011", "Hopfen"},
        {"1012", "Malz"},
        {"112700", "Fisch"},
        {"120032", "Kaffee"},
        {"120033", "Schokolade"},
        {"193856", "Alle Produktionsgebäude"},
        {"1010346", "Bauernhöfe"},
        {"4000", "Name\nDer Text einer Beschreibung."},
        {"4001", "<b>Taucherglocke</b>\nEine schwere Glocke für tiefe Gewässer."},
        {"22398", "Saatbeet"},
        {"22399", "Ein Saatbeet für seltene Pflanzen."},
        {"5000", "Alte Handelsroute"},
        {"5001", "Die Alte Welt"},
    };
    return texts;
}

void PanelTest::Load(const std::string& shortXml, const std::string& fullXml, const std::string& germanXml) {
    browser.Docs().Adopt(xml::Document::Parse(shortXml, "NPCShortItemAssets.xml"),
                         xml::Document::Parse(fullXml, "NPCFullItemAssets.xml"),
                         xml::Document::Parse(germanXml, "GermanPool.xml"));
}

RefreshResult PanelTest::Show(std::string_view values, const std::vector<std::string>& extraAssets,
                              std::string_view standard) {
    std::vector<std::string> assets{Asset(kItem, values, standard)};
    assets.insert(assets.end(), extraAssets.begin(), extraAssets.end());
    Load(ShortList({ShortItem{}}), AssetList(assets), GermanPool(DefaultTexts()));
    return Select(kItem);
}

RefreshResult PanelTest::Select(std::string_view guid) {
    browser.SetSelectedGuid(std::string(guid));
    return browser.RefreshDetailPanel();
}

}  // namespace orv::browser::test
