#pragma once

#include <string>

#include "core/CaseFile.h"
#include "core/CaseRecord.h"

namespace vernoa::test {

// Month number of "YYYY-MM".
int M(const std::string& yearMonth);
Date D(const std::string& isoDate);

// Builds a case in memory: CaseBuilder().Born("1950-04-02").Male().Period("1985-01", "1992-12",
// "5").Build().
class CaseBuilder {
public:
    CaseBuilder& Born(const std::string& isoDate);
    CaseBuilder& Male();
    CaseBuilder& Female();
    CaseBuilder& Married(const std::string& spouseBirth, const std::string& marriage);
    CaseBuilder& Okinawa(const std::string& from, const std::string& to);
    CaseBuilder& RetiresAtFiscalYearEnd();
    CaseBuilder& Child(const std::string& birth);
    CaseBuilder& Period(const std::string& from, const std::string& to, const std::string& type,
                        const std::string& bikou = "1");
    T_CASE_REC Build() const;

private:
    T_CASE_REC rec_;
    std::vector<T_JNJR03_REC> periods_;
};

// An example case file of the examples folder.
CaseFile LoadExample(const std::string& name);

}  // namespace vernoa::test
