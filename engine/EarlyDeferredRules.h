#pragma once

#include <string>

#include "core/CaseView.h"
#include "engine/BenefitEngine.h"
#include "engine/StatutoryAmounts.h"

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
double ReceiptRate(const ReceiptRequest& req,
                   const ReceiptAmounts& a = DefaultStatutoryAmounts().receipt);
// Months taken early (to the month before 65) and months deferred (from the month reaching 65).
int MonthsEarly(int age, int month);
int MonthsDeferred(int age, int month);

// The arrangements of full early receipt (繰上げ受給の型), chosen from the start ages of the
// special benefit (特別支給の老齢厚生年金・退職共済年金).
namespace Arrangement {
enum Code : int {
    None = 0,         // 繰上げ受給でない
    FullAbove60 = 1,  // 特別支給（定額部分あり）が61歳以後から、部分年金なし
    FullFrom60 = 2,  // 特別支給（定額部分あり）が60歳から、部分年金なし
    PartialThenFull = 3,  // 部分年金（報酬比例部分）の後に特別支給（定額部分あり）
    PartialAbove60 = 4,    // 部分年金のみ、61歳以後から
    PartialFrom60 = 5,     // 部分年金のみ、60歳から
    NoSpecialBenefit = 6,  // 特別支給なし
};
}  // namespace Arrangement

// The arrangement of full early receipt, chosen from the start ages.
Arrangement::Code EarlyArrangement(const PensionResult& p);

// What the rules make of a request: refused with its reason, or the request as it is computed
// (the method used, the age the partial method moves back to) with its arrangement and rate.
struct ReceiptPlan {
    std::string refusal;
    ReceiptRequest used;
    Arrangement::Code arrangement = Arrangement::None;
    double rate = 1;
};
ReceiptPlan PlanReceipt(const BenefitResults& r, const CaseView& rec, const ReceiptRequest& req);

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
