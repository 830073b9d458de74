// A scripted test that reads what the MESSAGES line says.
#pragma once
#include <string>

#include "support/scripted_test.h"

class NoticeTest : public ScriptedTest {
protected:
    // The MESSAGES line's notice, without the blanks after it.
    std::string notice() const {
        const std::string text = text_at(23, 14, 65);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
};
