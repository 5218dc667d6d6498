#pragma once

#include <QObject>

class PictureBox;
class QFrame;
class QPlainTextEdit;

namespace coder
{
class CodingRun;
class LabSession;
} // namespace coder

// The coding tab's walkthrough of a run: the red path over the amplitude plot's search tree for
// the sign and the segment, then the zoomed plot of the segment for the level bits. One click of
// "&Дальше" is one step; the run's clock cycles are performed here, the sentences come from the
// narration. The sample, the code word and the step are the session's.
class CodingWalkthrough : public QObject
{
    Q_OBJECT
public:
    // The lab window's controls the walkthrough writes.
    struct Controls {
        QPlainTextEdit *narration = nullptr; // Memo1
        PictureBox *plot = nullptr;          // Image1, the amplitude plot
        PictureBox *levelPlot = nullptr;     // Image4, the zoomed plot of the segment
        QFrame *plotPanel = nullptr;         // Panel1
        QFrame *levelPanel = nullptr;        // Panel3
    };

    CodingWalkthrough(coder::LabSession &session, const Controls &controls, QObject *parent = nullptr);

    // Steps taken in this run: 0 before the first click, 18 at the end.
    int step() const;
    void reset();
    // "&Дальше".
    void nextStep();

signals:
    // The segment is known (P1..P4 decided).
    void segmentFound(int segment);
    void errorAnalysisRequested();
    // The run is over; the window starts a new one.
    void restartRequested();

private:
    void introduce();
    void decideSign();
    void decideSegmentBit();
    void finishSegmentStage();
    void startLevelStage();
    void tryLevelBit();
    void settleLevelBit();
    void tellResult();
    void finish();

    coder::LabSession &m_session;
    coder::CodingRun &m_run;
    Controls m_c;
};
