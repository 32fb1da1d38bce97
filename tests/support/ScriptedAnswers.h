#pragma once

#include <QStringList>
#include <deque>

#include "app/Messages.h"

namespace vernoa::test {

// A script for Messages: each box takes the next queued answer, else OK or Yes, and its text is
// recorded.
inline Messages::Script AnswerInTurn(std::deque<Messages::Answer>& answers, QStringList& asked) {
    return [&answers, &asked](const Messages::Record& r) {
        asked << r.text;
        if (answers.empty()) {
            return r.buttons == Messages::Buttons::Ok || r.buttons == Messages::Buttons::OkCancel
                       ? Messages::Answer::Ok
                       : Messages::Answer::Yes;
        }
        const Messages::Answer a = answers.front();
        answers.pop_front();
        return a;
    };
}

// The same script with its queue and record kept together.
struct ScriptedAnswers {
    std::deque<Messages::Answer> queued;
    QStringList asked;

    void Install() {
        queued.clear();
        asked.clear();
        Messages::SetScript(AnswerInTurn(queued, asked));
    }
};

}  // namespace vernoa::test
