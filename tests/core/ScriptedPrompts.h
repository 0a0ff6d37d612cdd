/*
 * Tests fill the yesNo, saveChanges and saveAsPaths queues before driving the document. Each Ask
 * call takes the front answer, after recording the question text or counting the call. ShowMessage
 * only records the text and icon, so a test can check afterwards what the user would have seen.
 */
#pragma once

#include "document/HDocumentPrompts.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// Answers the document's questions from queues and records what it was
// shown. A question nobody queued an answer for fails the test.
class ScriptedPrompts : public HDocumentPrompts {
  public:
    std::deque<Answer> yesNo;
    std::deque<Answer> saveChanges;
    // An empty optional in this queue gives the document no path.
    std::deque<std::optional<std::string>> saveAsPaths;

    std::vector<std::pair<std::string, Icon>> messages;
    std::vector<std::string> questions;
    int saveChangesAsked = 0;
    int saveAsAsked = 0;

    void ShowMessage(const std::string& text, Icon icon) override {
        messages.emplace_back(text, icon);
    }
    Answer AskYesNo(const std::string& text, Icon) override {
        questions.push_back(text);
        return Next(yesNo, Answer::No, "yes/no question");
    }
    Answer AskSaveChanges(const std::string&) override {
        ++saveChangesAsked;
        return Next(saveChanges, Answer::Cancel, "save-changes question");
    }
    std::optional<std::string> AskSaveAsPath(const std::string&) override {
        ++saveAsAsked;
        return Next(saveAsPaths, std::optional<std::string>{}, "Save As dialog");
    }

  private:
    // When a queue is empty, the failure is non-fatal. The test goes on with the fallback answer
    // (No, Cancel, or no path), which is the most cautious reply to each question.
    template <typename T> static T Next(std::deque<T>& queue, T fallback, const char* what) {
        if (queue.empty()) {
            ADD_FAILURE() << "unexpected " << what;
            return fallback;
        }
        // The front answer is copied before it is popped, so it stays valid once it leaves the
        // queue.
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};
