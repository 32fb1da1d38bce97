#pragma once

#include <string>

#include "engine/Series.h"

namespace vernoa {

// The receipt choices of the simulation page (SIMTYPE) and the early-receipt method (KuriHouhou).
// The values are the stored codes; SIMTYPE 0 (no choice yet) is no Receipt.
enum class Receipt {
    Scheduled = 1,  // 規定通り受給
    Early = 2,      // 繰上げ受給
    Deferred = 3    // 繰下げ受給
};
enum class EarlyMethod {
    Whole = 1,   // 全部
    Partial = 2  // 一部
};

struct ReceiptRequest {
    Receipt choice = Receipt::Scheduled;
    int age = 65;   // SIMAGE
    int month = 1;  // SIMAGETSUKI: 1 is the month in which the age is reached
    EarlyMethod method = EarlyMethod::Whole;
};

// Which choices the client has, and the start ages they allow.
struct ReceiptAvailability {
    bool early = false;
    bool deferred = false;
    int earlyFirstAge = 60;
    int earlyLastAge = 64;
    int deferredFirstAge = 66;
    int deferredLastAge = 70;  // 70 only with month 1
};

ReceiptAvailability AvailabilityOf(const BenefitResults& r, const Date& birth);

// The reduction or increase rate; 1 for scheduled receipt.
double ReceiptRate(const ReceiptRequest& req);
// Months taken early (to the month before 65) and months deferred (from the month reaching 65).
int MonthsEarly(int age, int month);
int MonthsDeferred(int age, int month);

// The arrangement of full early receipt, 1 to 6, chosen from the start ages.
int EarlyArrangement(const PensionResult& p);

struct ReceiptSimulation {
    bool simulated = false;
    std::string refusal;       // why the choice cannot be simulated
    ReceiptRequest requested;  // the request as made
    ReceiptRequest used;  // as computed: the method used, the age the partial method moves back
    double rate = 1;
    int arrangement = 0;
    double share = 0;  // V of partial early receipt, 0 otherwise
    BenefitSeries series;
};

// Builds the early-or-deferred series for a choice. A choice the rules cannot compute is refused
// with its reason; the caller keeps the previous choice and its figures.
ReceiptSimulation SimulateReceipt(const BenefitResults& r, const T_CASE_REC& rec,
                                  const ReceiptRequest& req);

inline constexpr const char* kNotAvailableEarly = "この方は繰上げ受給を選択できません。";
inline constexpr const char* kNotAvailableDeferred = "この方は繰下げ受給を選択できません。";
inline constexpr const char* kOutsideAges = "受給開始の年齢・月が選択できる範囲を超えています。";
inline constexpr const char* kYearEndMonths =
    "共済年金の60歳から年度末までの期間中は、繰上げ受給を試算できません。受給開始の月を変更して下さ"
    "い。";
inline constexpr const char* kAfterFullStart =
    "この生年月日・特例に該当する方の、特別支給の老齢年金の開始年齢以後からの繰上げ受給は試算できま"
    "せん。";

}  // namespace vernoa
