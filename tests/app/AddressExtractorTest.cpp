// The address scanner against Boost.Regex running the pattern it stands for, and the filters
// that turn matches into addresses.
#include "app/ui/AddressExtractor.h"

#include <boost/regex.hpp>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace
{
// The reference half of the comparison. The iterator finds the leftmost match and resumes behind
// its end, so matches never overlap, and the scanner must use up the text in the same way to give
// the same list.
std::vector<std::string> RegexMatches(const std::string& text)
{
    static const boost::regex pattern("[A-Za-z0-9][A-Za-z0-9._-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}");
    std::vector<std::string> matches;
    for (boost::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        matches.push_back(it->str());
    return matches;
}

// Offsets and lengths count bytes of the text, so cutting them out gives strings that compare
// directly with the reference's.
std::vector<std::string> ScannerMatches(const std::string& text)
{
    std::vector<std::string> matches;
    for (const AddressMatch& match : FindAddressMatches(text))
        matches.push_back(text.substr(match.offset, match.length));
    return matches;
}

std::vector<std::string> Extract(const std::string& text)
{
    CFoundAddresses found;
    ExtractEmails(text, found);
    return {found.Addresses().begin(), found.Addresses().end()};
}
}  // namespace

TEST(AddressScanner, MatchesTheRegexOnATableOfTexts)
{
    // As long as the reference's backtracking bound allows; the scanner's own run time is linear.
    const std::string longRun(2000, 'a');
    const std::string cases[] = {
        "",
        "no address here",
        "write to jo@example.com today",
        "a@example.com",
        "._ab@x.com",
        "ab@.com ab@x..com ab@-x.com ab@x.c ab@x.c0m",
        "AB@X.MUSEUM and cd@shop.co.uk",
        "ab@x.comm.u ab@x.coMMa.b1",
        "a@b@c.com ab@cd@ef.org",
        "x,ab@x.com,cd@y.org;ef@z.net",
        "ab@x.com.x@y.org",
        "ab--cd__ef..gh@sub-domain.ex-ample.info.",
        "ab@x.comab@y.com",
        "t\xC3\xA9st@exampl\xC3\xA9.com ab\xC3@x.com",
        "a.b@c.d.e.fg.hijkl",
        longRun,
        longRun + "@",
        longRun + "@x.com",
        "@" + longRun + ".com",
        std::string(2000, '.') + "ab@" + std::string(2000, '-') + ".com",
        std::string(2000, '@') + "ab@x.com",
    };
    for (const std::string& text : cases)
        EXPECT_EQ(ScannerMatches(text), RegexMatches(text)) << text.substr(0, 80);
}

// Short texts over the characters that matter to the pattern, so that every corner meets.
TEST(AddressScanner, MatchesTheRegexOnRandomTexts)
{
    const std::string alphabet = "aZ9._-@@..xy \n\xC3";
    // The fixed seed and the plain remainders below give the same texts on each run, so a failure
    // can be repeated.
    std::mt19937 random(20261214);
    for (int round = 0; round < 20000; ++round)
    {
        // Lengths run from 0 to 39, the empty text included.
        std::string text(random() % 40, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        ASSERT_EQ(ScannerMatches(text), RegexMatches(text)) << text;
    }
}

TEST(AddressExtraction, FiltersAndLowerCases)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> addresses;
    };
    // With the nine bytes of "@abcd.com" this makes exactly 100. The pattern sets no upper length,
    // so the limit belongs to the extraction.
    const std::string local91(91, 'u');
    const Case cases[] = {
        {"mail jo@example.com now", {"jo@example.com"}},
        {"j@example.com", {}},
        {"Jo.Smith@Example.COM", {"jo.smith@example.com"}},
        {"logo@header.png", {}},
        {"LOGO@HEADER.JPG", {}},
        {"logo@header.com", {"logo@header.com"}},
        {"ab@art.museum", {"ab@art.muse"}},
        {"ab@shop.co.uk", {"ab@shop.co.uk"}},
        {"ab@x.com,cd@y.com", {"ab@x.com", "cd@y.com"}},
        {"ab@x.com ab@x.com", {"ab@x.com", "ab@x.com"}},
        {local91 + "@abcd.com", {local91 + "@abcd.com"}},  // 100 bytes
        {local91 + "u@abcd.com", {}},                      // 101 bytes
        {"ab@x.jpeg ab@x.docx ab@x.xxxx ab@x.gz", {}},     // whole entries only
        {"ab@x.jp ab@x.do ab@x.xl", {"ab@x.jp", "ab@x.do", "ab@x.xl"}},
    };
    // The lists are compared in order and with their repeats: the same address twice in a text
    // comes out twice.
    for (const Case& c : cases)
        EXPECT_EQ(Extract(c.text), c.addresses) << c.text;
}
