/*
 * Holds the fixed question groups in a function-local static built on the first call, so every
 * caller shares one vector; captions and items keep their "&" mnemonic letters, which repeat from
 * one group to the next.
 */
#include "ui/QuestionGroups.h"

namespace vernoa {

const std::vector<QuestionGroup>& QuestionGroups() {
    static const std::vector<QuestionGroup> groups{
        {"国民年金(&L)",
         {"老齢基礎年金(&A)", "資格期間(&B)", "支給開始時期(&C)", "振替加算(&D)",
          "障害基礎年金(&E)", "20歳前傷病(&F)", "子の加算額(&G)", "遺族基礎年金(&H)",
          "遺族かどうか(&I)", "寡婦年金の受給(&J)", "死亡一時金(&K)"}},
        {"厚生年金(&S)",
         {"受給資格(&A)", "加給年金(&B)", "障害厚生年金(&C)", "障害の加給年金(&D)",
          "遺族厚生年金(&E)", "遺族かどうか(&F)", "中高齢の加算(&G)"}},
        {"共済年金(&Z)", {"受給資格(&A)", "受給年齢(&B)", "障害共済年金(&C)", "遺族共済年金(&D)"}},
        {"旧法(&Y)", {"旧厚生年金(&A)", "旧国民年金(&B)", "老齢年金の受給時期(&C)"}},
    };
    return groups;
}

}  // namespace vernoa
