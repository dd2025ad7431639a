#pragma once

namespace kaede {

enum class ResumeAnswer { Yes, No, Cancel };

// Asks the user at exit whether the next start should resume the current song. The desktop answer
// is the small dialog `Form2`; tests answer from a queue.
class ResumeAsker {
public:
    virtual ~ResumeAsker() = default;
    virtual ResumeAnswer askResumeAtExit() = 0;
};

} // namespace kaede
