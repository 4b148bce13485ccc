#pragma once
// The presentation properties of one SVG declaration text ("fill: red; stroke-width: 2"), as a
// "style" attribute or a CSS rule gives them (an empty value means the property was not given),
// and the style sheet of a whole document.

#include "platform/mfc/Mfc.h"
#include "uilib/core/xml/ZUVIXmlDocument.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class CZUVISVGStyle
{
public:
    enum Property
    {
        kFill,
        kFillRule,
        kOpacity,
        kFillOpacity,
        kStroke,
        kStrokeWidth,
        kStrokeDashArray,
        kStrokeDashOffset,
        kStrokeOpacity,
        kStrokeLineCap,
        kStrokeLineJoin,
        kClipPath,
        kMask,
        kFontFamily,
        kFontSize,
        kFontWeight,
        kFontStyle,
        kTextDecoration,
        kTextAnchor,
        kVisibility,
        kDisplay,
        kMarkerStart,
        kMarkerEnd,
        kColor,
        kClipRule,
        kMarkerMid,
        kStrokeMiterLimit,
        kStopColor,
        kStopOpacity,
        kPropertyCount
    };

    static LPCWSTR GetPropertyName(int property);

    // Clears the record, then takes every property the text gives; a dash list is kept only as
    // long as it may be read, so that no element the record applies to copies more.
    void ReadAttributes(const CString& text);
    // Values of the other record that are given replace this record's.
    void Merge(const CZUVISVGStyle& other);
    // Whether the text gave a longer dash list than was kept.
    BOOL IsDashListCut() const { return m_bDashListCut; }

    const CString& Get(int property) const { return m_values[property]; }
    void Set(int property, const CString& value) { m_values[property] = value; }

    // The value of a property in a declaration text: the name at the start or after a blank or
    // ";", then ":" after optional blanks; the value runs to the next ";", trimmed and without an
    // "!important" mark. Empty if absent.
    static CString GetProperty(const CString& text, LPCWSTR lpszName);
    // The value without a trailing "!important" (a style sheet applies those after the element's
    // own style); pImportant, when given, tells whether it had one.
    static CString WithoutImportant(const CString& value, BOOL* pImportant = nullptr);

private:
    CString m_values[kPropertyCount];
    BOOL m_bDashListCut = FALSE;
};

// The CSS rules of a document that the groups' rule maps cannot apply: selectors with attributes,
// the universal selector, compounds and combinators, and declarations marked "!important". Every
// "style" element of the document is read before the elements are built, so a rule applies
// wherever it stands; each element is matched through its XML element and that element's
// ancestors while it is read.
class CZUVISVGStyleSheet
{
public:
    // A sheet may hold no more rules than this; each one is tried on the elements it could match.
    static constexpr size_t kMaxRules = 10000;
    // Selectors read, kept or left to the groups' own rules (a document's groups hold at most
    // twice kMaxRules): each costs a parse, so reading stops after this many.
    static constexpr size_t kMaxSelectors = 3 * kMaxRules;

    // Reads every "style" element below the element (the document's sheet); FALSE when rules had
    // to be dropped.
    BOOL ReadDocument(CZUVIXmlElement& element);
    // Appends the rules of one style sheet text; FALSE when rules had to be dropped.
    BOOL Read(const CString& text);
    void Clear();
    BOOL IsEmpty() const { return m_rules.empty(); }

    // The declarations of the rules that match the element, in the order they apply (by
    // specificity, then by their order in the document): with bImportant the "!important" ones of
    // every rule, else the others of the rules the groups' maps do not hold. Each element tried
    // against a part of a selector takes a step; matching stops once the steps are spent.
    std::vector<const CZUVISVGStyle*> Match(CZUVIXmlElement& node, BOOL bImportant, long long& nStepsLeft) const;

    // The text without its comments; one left open runs to the end.
    static CString WithoutComments(const CString& text);

private:
    struct Attribute
    {
        CString name;
        // 0 present, else the operator's first character: '=' equal, '~' one of its words, '|'
        // equal or a prefix before "-", '^' prefix, '$' suffix, '*' part.
        wchar_t op = 0;
        CString value;
    };
    // One compound selector: what one element must have.
    struct Compound
    {
        CString tag;  // empty for any element
        CString id;
        std::vector<CString> classes;
        std::vector<Attribute> attributes;
        // How the element relates to the one the previous compound matched: ' ' a descendant,
        // '>' a child.
        wchar_t combinator = L' ';
    };
    struct Rule
    {
        std::vector<Compound> compounds;
        int specificity = 0;
        size_t order = 0;
        // One class, one id or one tag: the groups' rule maps apply its other declarations.
        bool simple = false;
        CZUVISVGStyle normal;
        CZUVISVGStyle important;
        bool hasNormal = false;
        bool hasImportant = false;
    };
    // The facts of an element that compounds ask for first.
    struct Subject
    {
        CString tag;
        CString id;
        std::vector<CString> classes;
    };

    // An element and its ancestors, each read once while one element is matched: the steps of a
    // selector walk up and down the same few ancestors again and again, and every read of an XML
    // element's name or attributes goes through the parser's objects.
    class Lineage
    {
    public:
        explicit Lineage(CZUVIXmlElement& node);
        // Whether the element has an ancestor that many levels up (0 is the element itself).
        BOOL Reaches(size_t level);
        // Both valid only for a level that Reaches.
        CZUVIXmlElement& NodeAt(size_t level) { return m_nodes[level]; }
        const Subject& SubjectAt(size_t level);

    private:
        std::vector<CZUVIXmlElement> m_nodes;
        std::vector<std::optional<Subject>> m_subjects;
        BOOL m_bAtRoot = FALSE;
    };

    static BOOL ParseSelector(const CString& text, Rule& rule);
    static BOOL ParseCompound(const CString& text, int& i, Compound& compound);
    static BOOL ParseAttribute(const CString& text, int& i, Attribute& attribute);
    static Subject ReadSubject(CZUVIXmlElement& node);
    static BOOL MatchesCompound(const Compound& compound, const Subject& subject, CZUVIXmlElement& node);
    static BOOL MatchesAttribute(const Attribute& attribute, CZUVIXmlElement& node);
    static CString IndexKey(const Compound& compound);
    BOOL MatchesFrom(const Rule& rule, size_t index, Lineage& lineage, size_t level, long long& nStepsLeft) const;
    // Splits the declarations of a body into the rule's normal and important records.
    static void ReadBody(const CString& body, Rule& rule);
    BOOL AddRules(const CString& selectors, const CString& body);

    std::vector<Rule> m_rules;
    // The rules by what their last compound needs first: "#id", ".class", a tag or "*".
    std::map<std::wstring, std::vector<size_t>> m_index;
    size_t m_nSelectorsRead = 0;
};
