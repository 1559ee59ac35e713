#pragma once
// The names of the program's own data set and of its working folders. Every layer takes them
// from here; platform::MakeFolders joins them to the working root.
//
// Below the working root:
//   XMLN/XML        the seven data files and ORIGIN.txt      }  the data set the browser reads
//   XMLN/ICO        the icons, one "<name>.png" each          }
//   XMLN/NEW/XML    a new set while a run or the default data builds it (staging)
//   XMLN/NEW/ICO
//   XMLN/OLD/…      the replaced set while a swap moves it away
//   XMLN/PREV/…     the set that the last completed run replaced, when it came from a game
//   XMLN/SWAP.txt   the journal of a swap under way
//   XMLN/BIN        the outside tools
//   XMLN/ORG, XMLN/TMP, DATA/TMP/IMG   work folders of a preparation run
#include <array>

namespace orv::dataset {

// Folders. The data root lies in the working root; the others in the data root, except
// the icon staging folder, which lies beside the data root.
inline constexpr const char* kDataRoot = "XMLN";
inline constexpr const char* kXmlFolder = "XML";
inline constexpr const char* kIconFolder = "ICO";
inline constexpr const char* kBinFolder = "BIN";
inline constexpr const char* kOrgFolder = "ORG";
inline constexpr const char* kTempFolder = "TMP";
inline constexpr const char* kIconStagingFolder = "DATA/TMP/IMG";
// Each holds a whole set (an XML and an ICO folder).
inline constexpr const char* kStagingFolder = "NEW";
inline constexpr const char* kReplacedFolder = "OLD";
inline constexpr const char* kPreviousFolder = "PREV";
inline constexpr const char* kJournalFile = "SWAP.txt";
// The default data's archive while it is unpacked.
inline constexpr const char* kDefaultsArchiveFile = "DATA.zip";
// The program's log (base/log.h) in the working root, beside XMLN: what a report of a problem
// needs beyond what the player read.
inline constexpr const char* kLogFile = "Orvelin.log";
// The lock that a run and the start-up repair hold (platform::DataSetLock).
inline constexpr const char* kLockFile = "LOCK";

// The seven data files.
inline constexpr const char* kShortItemFile = "NPCShortItemAssets.xml";
inline constexpr const char* kItemStoreFile = "NPCFullItemAssets.xml";
inline constexpr const char* kCrafterFile = "NPCAssets.xml";
inline constexpr const char* kProductPoolFile = "ProductPool.xml";
inline constexpr const char* kProjectilePoolFile = "ProjectilePool.xml";
inline constexpr const char* kTargetPoolFile = "TargetPool.xml";
inline constexpr const char* kGermanPoolFile = "GermanPool.xml";
inline constexpr std::array<const char*, 7> kDataFiles{kShortItemFile,   kItemStoreFile,      kCrafterFile,
                                                       kProductPoolFile, kProjectilePoolFile, kTargetPoolFile,
                                                       kGermanPoolFile};

// Where the data set came from (origin.h), beside the data files.
inline constexpr const char* kOriginFile = "ORIGIN.txt";
// The languages of its texts (languages.h), beside the data files.
inline constexpr const char* kLanguagesFile = "LANGUAGES.txt";

}  // namespace orv::dataset
