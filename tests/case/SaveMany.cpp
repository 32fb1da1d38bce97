// Prepares a data folder and saves a number of new cases into it, as the first save of a copy of
// the program does: one of several copies writing at once.
// Usage: SaveMany FOLDER COUNT TAG
#include <iostream>
#include <string>

#include "case/CaseStore.h"
#include "case/DatabasePreparation.h"
#include "case/DbError.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        return 2;
    }
    const std::string tag = argv[3];
    const int count = std::stoi(argv[2]);
    vernoa::CaseStore store(argv[1]);
    try {
        vernoa::PrepareDatabase(argv[1], true);
        for (int i = 0; i < count; ++i) {
            vernoa::T_CASE_REC rec;
            rec.person.KANA = "ｹｰｽ" + tag + std::to_string(i);
            rec.person.BIRTH = {1955, 4, 2};
            rec.RecomputeDerived();
            rec.AddPeriod({0, 904, 1383, "1", "1"});
            store.Save(rec, {{2011, 10, 1}, 12, 0, 0});
        }
    } catch (const vernoa::DbError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
