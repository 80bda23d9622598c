// The row check of a family of small dialogs whose rows read alike: each
// dialog's own table and its variant tables (named by the template id, with
// a trailing A or B), on one page holding every control the family's rows
// name. The only Windows condition the rows ask is the OS flag.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HandCases.h"
#include "RowModel.h"
#include "TableCheck.h"

namespace familycheck {

struct Dialog {
    unsigned templateId;
    std::string table;  // the own table's name in the rows; variants add "A" / "B"
    bool variantA;      // the family has a variant-A table, looked at when its flag is set
    bool variantB;
};

struct Family {
    tablecheck::Rows rows;
    std::vector<Dialog> dialogs;
    std::set<int> combos;
    std::vector<unsigned> extraCodes;                           // beyond tablecheck::CodesOf
    std::map<std::string, rowmodel::SharedStep> sharedSteps;    // named steps the rows use
    std::set<int> extraIds;                                     // controls only the named steps name
};

// Every dialog with no variant flag, each of its variant flags and each flag
// it has no table for (then only for the codes its own table has rows for:
// the flag must change nothing), over every code. Returns the case count.
int CheckEveryRow(const Family& family);

// One case worked out by hand: `only` means that every control not named
// keeps its place; otherwise the unnamed ones follow the row model.
struct HandCase {
    unsigned templateId;
    const char* flag;  // "", "A", "B": the variant flag the host answers
    unsigned code;
    int osFlag;  // -1: either; else the case needs this OS flag
    bool only;
    std::vector<handcases::Edges> edges;
};

// Runs the hand cases on the family's page.
void CheckHandCases(const Family& family, const std::vector<HandCase>& cases);

}  // namespace familycheck
