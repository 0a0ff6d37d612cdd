#pragma once

#include <functional>
#include <streambuf>
#include <string>
#include <utility>

// Keeps what is printed through it and runs an action once, the moment a
// line that begins with a given text is complete: the test acts at a known
// point of a command's run, not after a guessed delay.
class LineHookBuffer final : public std::streambuf {
  public:
    LineHookBuffer(std::string lineStart, std::function<void()> action)
        : m_lineStart(std::move(lineStart)), m_action(std::move(action)) {}

    const std::string& Text() const { return m_text; }

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        m_text.push_back(traits_type::to_char_type(c));
        if (traits_type::to_char_type(c) == '\n') {
            const bool matches = m_text.compare(m_lineBegin, m_lineStart.size(), m_lineStart) == 0;
            m_lineBegin = m_text.size();
            if (matches && m_action) {
                std::exchange(m_action, nullptr)();
            }
        }
        return c;
    }

  private:
    std::string m_lineStart;
    std::function<void()> m_action;
    std::string m_text;
    std::size_t m_lineBegin = 0;
};
