/*
 * Builds a complete set of product files from a version and a colour, by filling in XML and SVG
 * templates. The version goes into the ids of the product and the location, so two editions share
 * neither. publishOn() packs the same files into an archive and serves it beside the version file.
 */
#include "support/Edition.h"

#include "support/Archives.h"

namespace support {
namespace {

const QString PRODUCTS = R"(<tvkProducts>
    <tvkProduct textID="PRD%1" photoURL="lumen13.svg" inkPriceEuro="40" inkPricePound="35" inkPriceDollar="45"
                inkCapacity="80" colourCount="4" location="" formats="1,0,0,0,0,0,0,1,1,0,0">
        <tvkApplications>
            <tvkApplication textID="APP001" imageURL="photo.svg" coverage="50%">
                <tvkMode textID="MOD007" inkConsumption="10"/>
            </tvkApplication>
        </tvkApplications>
    </tvkProduct>
</tvkProducts>)";
const QString LOCATIONS = R"(<tvkLocations>
    <tvkLocation textID="LOC%1" regionCode="EUR" countryCode="GB"/>
</tvkLocations>)";
const QString PHRASES = R"(<translations language="%2">
    <phrase id="PRD%1">%3</phrase>
    <phrase id="LOC%1">Country %1</phrase>
</translations>)";
const QString PICTURE = R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">
    <rect width="30" height="20" fill="%1"/>
</svg>)";

} // namespace

Files Edition::files() const
{
    // With version "1.2" and Qt::red, the pictures are filled with "#ff0000" and there is a file
    // "assets/only-in-1.2", which tells editions apart.
    Files files{{"assets/applicationImages/photo.svg", PICTURE.arg(colour.name()).toUtf8()},
                {"assets/lumen13.svg", PICTURE.arg(colour.name()).toUtf8()},
                {"assets/only-in-" + version, "note"},
                {"products/locations.xml", LOCATIONS.arg(version).toUtf8()},
                {"products/products.xml", PRODUCTS.arg(version).toUtf8()}};
    for (const QString language : {"de", "en"}) {
        // All three markers are filled in one call, and %1 occurs four times in the template.
        files["products/" + language + "_translations.xml"] =
            PHRASES.arg(version, language, printerName(language)).toUtf8();
    }
    return files;
}

// The directory is put straight before the file names, so it must be empty or end in "/".
void Edition::publishOn(DataServer &server, const QString &directory) const
{
    server.serve(directory + "update.xml", versionFile());
    server.serve(directory + "updatedata.zip", archiveOf(files()));
}

} // namespace support
