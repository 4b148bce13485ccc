#pragma once
// The colour records one load of a visual description may make: every gauge and gauge part read
// and every theme read for the container, an element or a part, then every set of colours that
// the objects built from it keep (a gauge keeps its colours, or one set a theme, for itself and
// for each of its parts) and every other object built, at a cost of its kind, down to a tree map's
// leaves, a tag cloud's words and a tile view's tiles. Descriptions come from files a user opens,
// and a few bytes of text ask for one record each: 1,000 bare round gauges in a container of 256
// themes would ask for 2 GB.
//
// A read or a build opens a scope; the outermost one starts the count afresh, so a container's
// load counts its read and its build together. Past the bound the load is refused.
class CZUVIVisualLoadBudget
{
public:
    // A round gauge's colour record is 5.6 KB in the 32-bit program and a scale's 3 KB, so the
    // records stay under about 180 MB of its 2 GB. A record read costs the parsing of its tags, some
    // 150 microseconds under Wine, one built only a copy: a read counts as ReadCost records, so
    // that at most 2,048 are read and a load ends within a second. A dashboard of a hundred gauges
    // in a dozen themes needs five sixths of the bound, one of thirty gauges a third.
    static constexpr unsigned long long MaxColorRecords = 32768;
    static constexpr unsigned long long ReadCost = 16;
    // What a refused load says.
    static constexpr const wchar_t* kRefusal =
        L"CZUVIVisualContainer: description refused: too many objects, parts and colour themes";

    CZUVIVisualLoadBudget()
    {
        if (s_load.scopes++ == 0)
            s_load = LoadState{1, 0, false};
    }
    ~CZUVIVisualLoadBudget() { --s_load.scopes; }
    CZUVIVisualLoadBudget(const CZUVIVisualLoadBudget&) = delete;
    CZUVIVisualLoadBudget& operator=(const CZUVIVisualLoadBudget&) = delete;

    // A record is counted in eighths: a bare object (a shape, a connector, an image) keeps about an
    // eighth of a round gauge's colour record, and a diagram of 200,000 of them is an ordinary file.
    static constexpr unsigned long long UnitsPerRecord = 8;
    static constexpr unsigned long long MaxUnits = MaxColorRecords * UnitsPerRecord;

    // Counts that many more records; false, and the load refused, past the bound. Outside a scope
    // (a record read on its own) nothing is counted: the record has only its own bounds.
    static bool Charge(unsigned long long nRecords)
    {
        return ChargeUnits(nRecords > MaxColorRecords ? MaxUnits + 1 : nRecords * UnitsPerRecord);
    }
    static bool ChargeUnits(unsigned long long nUnits)
    {
        if (s_load.scopes == 0)
            return true;
        if (!s_load.refused && nUnits > MaxUnits - s_load.units)
            s_load.refused = true;
        if (!s_load.refused)
            s_load.units += nUnits;
        return !s_load.refused;
    }
    // Counts records read from the text.
    static bool ChargeRead(unsigned long long nRecords) { return Charge(nRecords * ReadCost); }
    // Counts a small object read from the text (a tree map's leaf, a tag cloud's word, a tile):
    // reading one takes some 4 microseconds under Wine, and at four units each a load of them
    // ends well within a second on a loaded machine.
    static bool ChargeSmallRead() { return ChargeUnits(SmallReadUnits); }
    static constexpr unsigned long long SmallReadUnits = 4;
    // Whether the load of the open scope went past the bound.
    static bool Refused() { return s_load.refused; }

private:
    struct LoadState
    {
        int scopes;
        unsigned long long units;
        bool refused;
    };
    static inline thread_local LoadState s_load{};
};
