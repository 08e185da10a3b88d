#pragma once
#include <deque>

#include "loader/ui/LoaderDialogs.h"

namespace loader_test {

// Answers the file dialog from a script; an empty script cancels.
struct ScriptedDialogs : loader::LoaderDialogs {
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> asked;  // title|filter|folder of each dialog

    std::optional<std::string> openFile(const std::string& title, const std::string& filter,
                                        const std::string& folder) override {
        asked.push_back(title + "|" + filter + "|" + folder);
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace loader_test
