#pragma once

// A request to the help: its contents, one topic by context number (65536
// plus the identifier of the command the topic explains), or the help of the
// page a page id shows.
struct HHelpRequest {
    enum class Kind { Contents, Context, Page };

    static constexpr int kGetStarted = 98376;     // 0x18048, Help > Get Started
    static constexpr int kCommonProblems = 98377; // 0x18049, Help > Common Problems
    static constexpr int kConfiguration = 98386;  // 0x18052, the configuration dialog

    Kind kind = Kind::Contents;
    int context = 0;

    static HHelpRequest Contents(int context = 0) { return {Kind::Contents, context}; }
    static HHelpRequest Topic(int context) { return {Kind::Context, context}; }
    static HHelpRequest Page(int pageId) { return {Kind::Page, pageId}; }

    friend bool operator==(const HHelpRequest&, const HHelpRequest&) = default;
};
