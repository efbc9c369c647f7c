/*
 * Google Test cases for the folder catalogue, in three groups. The first covers which names count
 * as polar files and how listFolder divides one folder reading into polars and other hidden names.
 * The second covers the listing order: listedBefore, sortForListing and selectForListing, with
 * letters compared case-folded first and raw bytes breaking ties. The third covers the remembered
 * index file: how it is written, parsed and bounded. Each test works in its own TempDir, builds
 * FIFOs, sockets and links through makeSpecial, and runs reads that could block in a child process
 * with a deadline.
 */
#include "library/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "library/listing_order.h"
#include "library/name_order.h"
#include "support/guarded_child.h"
#include "support/special_files.h"
#include "support/temp_dir.h"

namespace polar {
namespace {

using testing::readBytes;
using testing::Special;
using testing::TempDir;
using testing::writeBytes;

TEST(Catalogue, ListsPolarFilesByName) {
    // The ending matches in any case, and ".pol" on its own is listed, but any other name starting
    // with a dot is not.
    const std::pair<const char*, bool> names[] = {
        {"a.pol", true},        {"Glider.POL", true}, {"x.Pol", true},      {".pol", true},
        {".hidden.pol", false}, {"pol", false},       {"a.pol.txt", false}, {"apol", false},
        {"a.po", false},        {"b.pl", false},
    };
    for (const auto& [name, listed] : names) EXPECT_EQ(isPolarFileName(name), listed) << name;
}

TEST(Catalogue, ListsOrdinaryFilesWithTheirRealNames) {
    TempDir dir;
    // ".x.pol" is hidden, "notes.txt" has another ending and "folder.pol" is a directory, so only
    // four of these entries are listed.
    for (const char* name : {"a.pol", "b.pol", "Glider.POL", ".pol", ".x.pol", "notes.txt"})
        writeBytes(dir / name, "");
    std::filesystem::create_directory(dir / "folder.pol");
    auto entries = listFolder(dir.path()).polars;
    // listFolder's own order is not relied on, so the entries are sorted here by plain bytes,
    // which puts "" before "Glider" before "a".
    std::sort(entries.begin(), entries.end(),
              [](const CatalogueEntry& x, const CatalogueEntry& y) { return x.name < y.name; });
    ASSERT_EQ(entries.size(), 4u);
    // The name is the file name without its four-byte ending, so ".pol" is listed with an empty
    // name.
    EXPECT_EQ(entries[0].name, "");
    EXPECT_EQ(entries[0].file, ".pol");
    EXPECT_EQ(entries[1].name, "Glider");
    EXPECT_EQ(entries[1].file, "Glider.POL");
    EXPECT_EQ(entries[2].name, "a");
    EXPECT_EQ(entries[3].name, "b");
}

TEST(Catalogue, ListedNamesAreLatin1) {
    // The two UTF-8 bytes of ü become its single Latin-1 byte.
    EXPECT_EQ(listedName("D\xC3\xBCse"), "D\xFCse");  // UTF-8 ü
    EXPECT_EQ(listedName("plain"), "plain");
    // Bytes that are not valid UTF-8, a character with no Latin-1 form and a sequence cut short
    // are all kept unchanged.
    EXPECT_EQ(listedName("D\xFCse"), "D\xFCse");            // not UTF-8: bytes as they are
    EXPECT_EQ(listedName("\xE2\x82\xAC"), "\xE2\x82\xAC");  // beyond Latin-1: bytes as they are
    EXPECT_EQ(listedName("x\xC3"), "x\xC3");                // cut off
}

TEST(Catalogue, NamesThatAreNotUtf8AreListedAndKeepTheirBytes) {
    TempDir dir;
    const std::string name = "Kr\xE4he.pol";  // Latin-1 on disk
    writeBytes(dir / name, "x");
    const auto entries = listFolder(dir.path()).polars;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "Kr\xE4he");
    // The file field keeps the bytes on disk, so it still opens the file even though the name is
    // not UTF-8.
    EXPECT_EQ(readBytes(dir.path() / entries[0].file), "x");
}

TEST(Catalogue, ListsPolarsByNameWhateverTheCase) {
    TempDir dir;
    // Created in an order unlike the sorted one, so the folder's own order cannot pass.
    for (const char* name : {"zeta.pol", "Alpha.pol", "beta.POL", "\xC4sop.pol", "alpha.pol",
                             "Beta2.pol", "\xE4sop.pol", "10m.pol"})
        writeBytes(dir / name, "");
    auto entries = listFolder(dir.path()).polars;
    sortForListing(entries);
    std::vector<std::string> names;
    for (const CatalogueEntry& entry : entries) names.push_back(entry.name);
    // Case folding puts "Alpha" and "alpha" together, with the capital first on bytes. "beta"
    // comes before "Beta2" because its folded form is a prefix, and the Latin-1 letters follow
    // every ASCII letter.
    const std::vector<std::string> expected{"10m",   "Alpha", "alpha",   "beta",
                                            "Beta2", "zeta",  "\xC4sop", "\xE4sop"};
    EXPECT_EQ(names, expected);
}

TEST(Catalogue, ListsWhatAPolarNameLeadsTo) {
    TempDir dir;
    writeBytes(dir / "plain.pol", "");
    writeBytes(dir / "target", "");
    // A link to a regular file is listed under the link's own name; a dangling link, a link to a
    // folder and each special file below are not.
    std::filesystem::create_symlink(dir / "target", dir / "link.pol");
    std::filesystem::create_symlink(dir / "nowhere", dir / "dangling.pol");
    std::filesystem::create_directory_symlink(dir.path(), dir / "folderlink.pol");
    int special = 0;
    // ++special numbers the files special1.pol to special5.pol.
    for (const Special kind : {Special::Fifo, Special::Socket, Special::Directory,
                               Special::LinkToDevZero, Special::LinkToFifo})
        ASSERT_TRUE(makeSpecial(kind, dir / ("special" + std::to_string(++special) + ".pol")))
            << testing::nameOf(kind);
    std::vector<std::string> files;
    for (const CatalogueEntry& entry : listFolder(dir.path()).polars) files.push_back(entry.file);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"link.pol", "plain.pol"}));
}

TEST(Catalogue, OneReadingGivesThePolarsAndTheOtherHiddenNames) {
    TempDir dir;
    for (const char* name : {"a.pol", ".pol", ".x.pol", ".tabtext.dat.tmp1", "notes.txt"})
        writeBytes(dir / name, "");
    std::filesystem::create_directory(dir / ".folder");
    FolderListing listing = listFolder(dir.path());
    sortForListing(listing.polars);
    ASSERT_EQ(listing.polars.size(), 2u);
    EXPECT_EQ(listing.polars[0].file, ".pol");
    EXPECT_EQ(listing.polars[1].file, "a.pol");
    std::sort(listing.hiddenNames.begin(), listing.hiddenNames.end());
    // hiddenNames takes every dot name except ".pol" itself, which is a polar, and includes
    // directories.
    EXPECT_EQ(listing.hiddenNames,
              (std::vector<std::string>{".folder", ".tabtext.dat.tmp1", ".x.pol"}));
    // A folder that does not exist gives an empty listing instead of an error.
    EXPECT_TRUE(listFolder(dir / "missing").polars.empty());
}

// Names built to meet every case of a sort that takes eight bytes at a time:
// long shared starts, differences just before, at and after each eighth byte,
// one name the start of another, the same name in other cases and under
// file names that differ only in the case of the ending.
TEST(Catalogue, ListsLargeFoldersInTheOrderOfTheNames) {
    TempDir dir;
    // There are 7 × 18 × 2 combinations, less the all-empty one. Some combinations coincide, such
    // as "a" + "" and "" + "a", and the file is then written over, so only a lower bound on the
    // count is checked.
    const std::string starts[] = {"",          "polar 0",       "Polar 00",
                                  "POLAR 000", "Pol\xC4r 0000", "pol\xE4r 00000 long shared start ",
                                  "a"};
    const std::string ends[] = {"",     "0",    "1",  "A",  "a",  "b",    "B",    "10",   "9",
                                "\xD7", "\xF7", "ab", "aB", "Ab", "\xDE", "\xFE", "\xC9", "\xE9z"};
    int made = 0;
    for (const std::string& start : starts)
        for (const std::string& end : ends)
            for (const std::string& middle : {std::string(), std::string("x")}) {
                const std::string name = start + middle + end;
                if (name.empty()) continue;
                writeBytes(dir / (name + ".pol"), "");
                // Now and then the same name again under other endings.
                if (++made % 3 == 0) {
                    writeBytes(dir / (name + ".POL"), "");
                    writeBytes(dir / (name + ".Pol"), "");
                }
            }
    auto entries = listFolder(dir.path()).polars;
    sortForListing(entries);
    ASSERT_GT(entries.size(), 300u);
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const CatalogueEntry& a = entries[i - 1];
        const CatalogueEntry& b = entries[i];
        // Equal names fall back to the file name's bytes, so ".POL" comes before ".Pol", which
        // comes before ".pol".
        const bool inOrder = listedBefore(a.name, b.name) || (a.name == b.name && a.file < b.file);
        EXPECT_TRUE(inOrder) << a.file << " before " << b.file;
    }
}

// Names that an order can get wrong: capitals and small letters, Latin-1
// letters of both cases and bytes without case, the same name in other
// cases, one name the start of another, and the same name under file names
// that differ in the case of their ending.
std::vector<CatalogueEntry> awkwardEntries(std::mt19937& random, std::size_t count) {
    // With the neighbours of the capitals and small letters: '@', '[', '`', '{'.
    const std::string letters = "aAbBzZ09 .-_@[`{\xC4\xE4\xC9\xE9\xD7\xF7\xDE\xFE\xFF";
    std::vector<CatalogueEntry> entries;
    while (entries.size() < count) {
        std::string name;
        // Lengths run from 0 to 19, so empty names occur too.
        const std::size_t length = random() % 20;
        for (std::size_t i = 0; i < length; ++i) name += letters[random() % letters.size()];
        entries.push_back({name, name + ".pol"});
        // The cases add one of these: the same name under ".POL", the same name case-folded, or a
        // name with this one as its prefix. The default case adds nothing. Because each pass can
        // add two entries, the result can exceed count by one.
        switch (random() % 4) {
            case 0: entries.push_back({name, name + ".POL"}); break;
            case 1: {
                std::string other = name;
                for (char& c : other)
                    c = static_cast<char>(foldedCase(static_cast<unsigned char>(c)));
                entries.push_back({other, other + ".pol"});
                break;
            }
            case 2: entries.push_back({name + "a", name + "a.pol"}); break;
            default: break;
        }
    }
    // Shuffled so that the input order gives the sort no help.
    std::shuffle(entries.begin(), entries.end(), random);
    return entries;
}

TEST(ListingOrder, TheSelectionFindsTheEntryTheSortPutsAtEveryPosition) {
    // A fixed seed makes any failure repeat exactly.
    std::mt19937 random(20);
    for (const std::size_t count :
         {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{300}}) {
        const std::vector<CatalogueEntry> unordered = awkwardEntries(random, count);
        std::vector<CatalogueEntry> sorted = unordered;
        sortForListing(sorted);
        for (std::size_t k = 0; k < unordered.size(); ++k) {
            SCOPED_TRACE("position " + std::to_string(k) + " of " +
                         std::to_string(unordered.size()));
            // Each position starts again from the unordered copy, so no selection benefits from an
            // earlier one.
            std::vector<CatalogueEntry> selected = unordered;
            selectForListing(selected, k);
            // Both fields are compared because entries with equal names differ only in their file.
            EXPECT_EQ(selected[k].name, sorted[k].name);
            EXPECT_EQ(selected[k].file, sorted[k].file);
        }
    }
}

TEST(ListingOrder, TheSortFollowsTheOrderOfEntries) {
    // The eight-bytes-at-a-time sort and the plain comparison agree.
    std::mt19937 random(21);
    std::vector<CatalogueEntry> entries = awkwardEntries(random, 3000);
    sortForListing(entries);
    for (std::size_t i = 1; i < entries.size(); ++i)
        EXPECT_FALSE(listedBefore(entries[i], entries[i - 1]))
            << entries[i - 1].file << " before " << entries[i].file;
}

TEST(Catalogue, NamesCompareWithLettersFoldedThenByBytes) {
    struct Case {
        const char* a;
        const char* b;
        bool before;
    };
    // Names that fold equal are decided by bytes ("ABC" before "abc"). A shorter folded prefix
    // wins before any byte tie-break ("ab" before "AB c", "\xE9lan" before "\xC9lanz"). A folded
    // difference later in the name outweighs a byte difference earlier ("\xFEx" before "\xDEy").
    const Case cases[] = {
        {"apple", "Banana", true},     {"Banana", "apple", false},
        {"ABC", "abc", true},          {"abc", "ABC", false},
        {"abc", "abc", false},         {"ab", "AB c", true},
        {"Glider", "glider 2", true},  {"\xC9lan", "\xE9lan", true},
        {"\xE9lan", "\xC9lanz", true}, {"\xD7", "\xF7", true},  // no case: bytes decide
        {"\xDE", "\xFE", true},        {"\xFEx", "\xDEy", true},
        {"z", "\xE0", true},           {"", "a", true},
    };
    for (const Case& c : cases) EXPECT_EQ(listedBefore(c.a, c.b), c.before) << c.a << " / " << c.b;
}

TEST(RememberedIndex, IsWrittenAsAnIntegerLine) {
    TempDir dir;
    // A false result goes with a completed write; the file holds the number between spaces,
    // followed by CR LF.
    EXPECT_FALSE(writeRememberedIndex(dir.path(), 0));
    EXPECT_EQ(readBytes(dir / "frsmark1.dat"), " 0 \r\n");
    EXPECT_FALSE(writeRememberedIndex(dir.path(), 3));
    EXPECT_EQ(readBytes(dir / "frsmark1.dat"), " 3 \r\n");
    EXPECT_EQ(readRememberedIndex(dir.path()), 3);
}

TEST(RememberedIndex, KeepsAnyPositionOfALargeFolder) {
    // 16 bits once turned 65537 into 1 and 40000 into -25536.
    for (const int index : {32767, 32768, 40000, 65535, 65536, 65537, 2147483647}) {
        TempDir dir;
        EXPECT_FALSE(writeRememberedIndex(dir.path(), index));
        EXPECT_EQ(readBytes(dir / "frsmark1.dat"), " " + std::to_string(index) + " \r\n");
        EXPECT_EQ(readRememberedIndex(dir.path()), index);
    }
}

TEST(RememberedIndex, ReadsOnlyAnIndexItCouldHaveWritten) {
    // Leading CR LF and spaces are accepted and no line end is needed. Negative numbers, values
    // above the int range, decimals, exponents, empty input and a NUL byte all give no value.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {" 3 \r\n", 3},
        {"2", 2},
        {"\r\n 7", 7},
        {" 65537 \r\n", 65537},
        {"2147483647", 2147483647},
        {"", {}},
        {"abc", {}},
        {"-1 \r\n", {}},
        {"2147483648", {}},
        {"1.5", {}},
        {"1E400", {}},
        {",", {}},
        {std::string("\0", 1), {}},
    };
    for (const auto& [bytes, index] : cases) EXPECT_EQ(parseRememberedIndex(bytes), index) << bytes;
    TempDir dir;
    // A folder without the file gives no value.
    EXPECT_FALSE(readRememberedIndex(dir.path()));
}

TEST(RememberedIndex, WhatIsNotARegularFileCountsAsMissing) {
    for (Special kind :
         {Special::Fifo, Special::Socket, Special::Directory, Special::LinkToDevZero}) {
        TempDir dir;
        ASSERT_TRUE(makeSpecial(kind, dir / kRememberedIndexFile)) << nameOf(kind);
        // In a child with a deadline: a start-up that waits fails instead of hanging.
        const testing::ChildEnd end =
            testing::runInChild([&] { return readRememberedIndex(dir.path()) ? 1 : 0; });
        EXPECT_TRUE(end.exited && end.code == 0) << nameOf(kind) << ": " << end.describe();
    }
}

TEST(RememberedIndex, OnlyTheStartOfALongFileIsRead) {
    TempDir dir;
    // 10 << 20 is 10 MiB of '7' after the first line, yet the value read is still 2.
    writeBytes(dir / kRememberedIndexFile, " 2 \r\n" + std::string(10 << 20, '7'));
    EXPECT_EQ(readRememberedIndex(dir.path()), 2);
    // What lies past the bound is not read.
    writeBytes(dir / kRememberedIndexFile, std::string(kRememberedIndexLimit + 10, ' ') + "3");
    EXPECT_FALSE(readRememberedIndex(dir.path()));
}

}  // namespace
}  // namespace polar
