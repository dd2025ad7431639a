/*
 * Works out the resume flag at exit, stops playback, and stores the flag, the current index and
 * the position in the shared last-run values. At start it reads those values back to replay the
 * song. The values are held by reference, so whatever is set here is what the main window writes.
 */
#include "player/Resume.h"

#include "player/PlaybackController.h"
#include "player/ResumeAsker.h"
#include "player/SongList.h"

namespace kaede {

Resume::Resume(PlaybackController &controller, SongList &songs, LastRunFile::Values &values)
    : m_controller(controller), m_songs(songs), m_values(values)
{
}

ExitDecision Resume::decideAtExit(ResumeAsker &asker)
{
    // The ticked boxes override the stored flag in this order: resume-at-start forces yes, then
    // never-resume forces no, and an answer to the question overrides both.
    bool flag = m_values.resumeFlag;
    if (m_values.resumeAtStart)
        flag = true;
    if (m_values.neverResume)
        flag = false;
    if (m_values.askResumeAtExit) {
        const ResumeAnswer answer = asker.askResumeAtExit();
        if (answer == ResumeAnswer::Cancel) {
            m_controller.stop();
            return ExitDecision::Cancelled;
        }
        flag = answer == ResumeAnswer::Yes;
    }
    stopAndKeep(flag);
    return ExitDecision::GoOnClosing;
}

void Resume::decideAtExitWithoutAsking()
{
    // The last ticked box wins, tested in this order; nobody is asked.
    bool flag = m_values.resumeFlag;
    if (m_values.resumeAtStart)
        flag = true;
    if (m_values.askResumeAtExit)
        flag = true;
    if (m_values.neverResume)
        flag = false;
    stopAndKeep(flag);
}

void Resume::stopAndKeep(bool resumeFlag)
{
    m_controller.stop();
    // The index and position are kept even when the flag is false; only resumeAtStartUp looks at
    // the flag.
    m_values.resumeFlag = resumeFlag;
    m_values.currentIndex = m_songs.currentIndex();
    m_values.position = m_controller.position();
}

void Resume::resumeAtStartUp()
{
    if (!m_values.resumeFlag)
        return;
    m_controller.stop();
    // The saved index is set before play, and the saved position is applied only once the state is
    // Playing, followed by resume().
    m_songs.setCurrentIndex(m_values.currentIndex);
    m_controller.play();
    // A saved index past the end of the list leaves nothing to play.
    if (m_controller.state() != PlayerState::Playing)
        return;
    m_controller.seekTo(m_values.position);
    m_controller.resume();
    // The resumed row becomes the only selected row; this is skipped for an empty list.
    if (!m_songs.isEmpty())
        m_songs.selectOnly(m_songs.currentIndex());
}

} // namespace kaede
