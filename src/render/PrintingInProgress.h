#pragma once

// Whether a print job or a print preview runs anywhere in the program. The main
// window closes without the save-changes question while it is set, as the
// report then holds the document's objects.
//
// Jobs nest (a preview prints into its pages every time it redraws), so the
// flag is a count of the scopes alive rather than a plain switch: the end of an
// inner job does not clear the flag of the preview around it.
class PrintingInProgress {
  public:
    // Sets the flag for its lifetime.
    class Scope {
      public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    static bool IsSet();

    PrintingInProgress() = delete;
};
