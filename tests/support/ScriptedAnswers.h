#pragma once

#include <QStringList>
#include <deque>

#include "app/Messages.h"

namespace vernoa::test {

// Answers the program's message boxes by script: with the answers queued first, then with OK, or
// Yes where a box has no OK. Every text asked is noted.
struct ScriptedAnswers {
    std::deque<Messages::Answer> queued;
    QStringList asked;

    void Install() {
        queued.clear();
        asked.clear();
        Messages::SetScript([this](const Messages::Record& r) {
            asked << r.text;
            if (queued.empty()) {
                return r.buttons == Messages::Buttons::Ok ||
                               r.buttons == Messages::Buttons::OkCancel
                           ? Messages::Answer::Ok
                           : Messages::Answer::Yes;
            }
            const Messages::Answer a = queued.front();
            queued.pop_front();
            return a;
        });
    }
};

}  // namespace vernoa::test
