/*
 * Drives a CharacterWindow that speaks through a FakeSpeech and checks what it does over time. The
 * Rig helper stops the character's clock so that each check moves time forward by hand with
 * advance(). The Rig also records every request as it starts and finishes, which lets the tests
 * compare whole event lists. Frames are compared through hashes of their pixels, and window shapes
 * through the pixel areas of their masks. Other checks cover FrameCache and changedRect directly,
 * without a window, and the last two checks run on the wall clock.
 */
#include "shared/services/character/characterview.h"
#include "shared/services/character/characterwindow.h"
#include "shared/services/character/clips.h"
#include "shared/services/character/figure.h"
#include "shared/services/character/framecache.h"
#include "tests/support/fakes.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace suite;
using suite::test::FakeSpeech;

namespace {

// Every step count in these checks is a multiple of this frame length, so advancing by it moves a
// clip on by exactly one frame.
constexpr int FrameMs = clips::FrameMs;
const QPoint OnFigure(64, 74);  // the middle of the chest, in every pose

// The gesture clips that everyAnimationMovesWithinASecondOrTwo and
// animationsLookDifferentFromEachOther go through; "Juggle" is kept out of this list so that it
// can stand as the unknown name.
const QStringList Named{"Greet", "Alert", "Read", "GestureLeft", "GestureRight", "GetAttentionContinued",
                        "Sad", "Congratulate", "Congratulate_2"};

// A character whose time stands still unless the test moves it on. Logs "+request" when a
// request starts and "-request" when it finishes.
struct Rig {
    // Declared before character, which holds a reference to it: members are built in declaration
    // order and destroyed in reverse, so the voice outlives the character.
    FakeSpeech speech;
    CharacterWindow character{speech};
    // Each entry is "+" or "-" followed by the request text, such as "+Play:Greet" or
    // "-MoveTo:300,200".
    QStringList events;

    Rig()
    {
        // A scale of zero freezes the character's own clock, so nothing happens between the test's
        // calls to advance().
        character.setTimeScale(0);
        // The lambdas capture this, so a Rig must stay where it was built for as long as the
        // character can emit.
        QObject::connect(&character, &CharacterWindow::requestStarted, [this](const QString& r) { events << "+" + r; });
        QObject::connect(&character, &CharacterWindow::requestFinished, [this](const QString& r) { events << "-" + r; });
    }
    QWidget* shown()
    {
        // load() comes first because window() stays null until it is called; show() before load is
        // only remembered (see requestsBeforeLoadAreSafe).
        character.load();
        character.show();
        return character.window();
    }
};

// Hashes the raw pixel bytes, so two frames get the same value only if their bytes match; sets of
// these values count distinct frames.
size_t imageHash(const QImage& image)
{
    return qHash(QByteArrayView(image.constBits(), image.sizeInBytes()));
}

// The rectangles of a QRegion do not overlap, so the sum of their areas is the number of pixels
// the region covers.
int area(const QRegion& region)
{
    int sum = 0;
    for (const QRect& r : region)
        sum += r.width() * r.height();
    return sum;
}

// Plays the animation to its end and returns a hash of every frame shown.
QList<size_t> playThrough(Rig& rig, const QString& animation)
{
    QList<size_t> frames;
    // Only events logged after this call are searched, so an earlier finished play of the same
    // clip cannot end the loop at once.
    const int finishedBefore = rig.events.size();
    rig.character.play(animation);
    // The cap of 200 frames ends the loop even if the finish event never arrives. Each frame is
    // hashed before advancing, so the list holds one entry per frame shown, and its length times
    // FrameMs gives the clip's length in ms.
    while (!rig.events.mid(finishedBefore).contains("-Play:" + animation) && frames.size() < 200) {
        frames << imageHash(rig.character.currentFrame());
        rig.character.advance(FrameMs);
    }
    return frames;
}

}  // namespace

// Each private slot is one QTest case; slots ending in _data supply the rows for the slot of the
// same name.
class TestCharacter : public QObject {
    Q_OBJECT

private slots:
    void requestsRunInTheOrderIssued()
    {
        Rig rig;
        rig.character.play("Greet");
        rig.character.speak("안녕하세요");
        rig.character.moveTo(300, 200);
        rig.character.speak("다시\r만나요");
        // Only the first request starts at once; the other three wait in the queue until the ones
        // before them finish.
        QCOMPARE(rig.events, QStringList{"+Play:Greet"});

        // The Greet clip lasts its frame count times FrameMs; the first speech starts exactly at
        // that mark, not one ms before it.
        const int greetMs = clips::frameCount("Greet") * FrameMs;
        rig.character.advance(greetMs - 1);
        QVERIFY(rig.speech.said.isEmpty());  // nothing speaks before its turn
        rig.character.advance(1);
        // Each line reaching the voice is prefixed by the character's language id and a colon
        // (1033 once English is set, in languageAndLineBreaksReachTheVoice).
        QCOMPARE(rig.speech.said, QStringList{"1042:안녕하세요"});

        // The glide from (0,0) to (300,200) covers hypot(300,200) ≈ 360.6 px, which takes about
        // 601 ms at 600 px/s; each speech is allowed 100 ms on either side of it.
        rig.character.advance(100 + 601 + 100);  // both speeches, and 360 px at 600 px/s
        const QStringList expected{"+Play:Greet",       "-Play:Greet",       "+Speak:안녕하세요",
                                   "-Speak:안녕하세요", "+MoveTo:300,200",   "-MoveTo:300,200",
                                   "+Speak:다시\r만나요", "-Speak:다시\r만나요"};
        QCOMPARE(rig.events, expected);
        QCOMPARE(rig.speech.said, (QStringList{"1042:안녕하세요", "1042:다시\r만나요"}));
        QCOMPARE(QPoint(rig.character.left(), rig.character.top()), QPoint(300, 200));
        // The character falls back to Rest once the queue is empty.
        QCOMPARE(rig.character.currentAnimation(), QString("Rest"));
    }

    void speakLastsAsLongAsTheVoice_data()
    {
        QTest::addColumn<int>("voiceMs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expectedMs");
        // With a voice length set, the speak request lasts exactly that long, whether it is short
        // or long.
        QTest::newRow("short utterance") << 100 << "가나" << 100;
        QTest::newRow("long utterance") << 2700 << "안녕" << 2700;
        // With no voice length, the reading time is 60 ms per character: the five characters here
        // give 300 ms.
        QTest::newRow("silent: reading time") << 0 << "안녕하세요" << 5 * 60;
        // 300 characters at 60 ms each would take 18000 ms; the reading time stops at 5000 ms.
        QTest::newRow("silent: reading time capped") << 0 << QString(300, QChar(u'가')) << 5000;
    }

    void speakLastsAsLongAsTheVoice()
    {
        QFETCH(int, voiceMs);
        QFETCH(QString, text);
        QFETCH(int, expectedMs);
        Rig rig;
        rig.speech.durationMs = voiceMs;
        rig.character.speak(text);
        // Queued behind the speech, Alert must not start until the speech has run for exactly
        // expectedMs.
        rig.character.play("Alert");
        rig.character.advance(expectedMs - 1);
        QCOMPARE(rig.events, QStringList{"+Speak:" + text});
        QCOMPARE(rig.character.currentAnimation(), QString("Speak"));
        rig.character.advance(1);
        QCOMPARE(rig.events, (QStringList{"+Speak:" + text, "-Speak:" + text, "+Play:Alert"}));
    }

    void mouthMovesWhileSpeaking()
    {
        Rig rig;
        rig.speech.durationMs = 1000;
        rig.character.speak("말하기");
        QSet<size_t> frames;
        // Samples one frame per FrameMs for the whole second of voice; the speaking clip must stay
        // on and show at least four different frames, so the mouth is drawn changing.
        for (int t = 0; t < 1000; t += FrameMs) {
            QCOMPARE(rig.character.currentAnimation(), QString("Speak"));
            frames << imageHash(rig.character.currentFrame());
            rig.character.advance(FrameMs);
        }
        QVERIFY2(frames.size() >= 4, qPrintable(QString::number(frames.size())));
    }

    void moveToGlidesToTheTarget_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("clip");
        QTest::newRow("right") << QPoint(100, 100) << QPoint(700, 100) << "MoveRight";
        QTest::newRow("left and up") << QPoint(800, 600) << QPoint(200, 150) << "MoveLeft";
    }

    void moveToGlidesToTheTarget()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, clip);
        Rig rig;
        rig.character.setLeft(from.x());
        rig.character.setTop(from.y());
        QWidget* window = rig.shown();
        const double distance = std::hypot(to.x() - from.x(), to.y() - from.y());

        rig.character.moveTo(to.x(), to.y());
        // For the "right" row the 600 px glide gives a fastest time of 750 ms and 1500 ms at 400
        // px/s; the three advances below add up to 1499 ms, so the glide must end strictly before
        // the slow bound. For "left and up", 750 px gives 937 ms and 1875 ms.
        const int fastest = int(distance * 1000 / 800);  // no quicker than 800 px/s
        rig.character.advance(fastest / 2);
        // Halfway through the glide, the clip is chosen by its horizontal direction: MoveLeft for
        // the row that goes up and left.
        QCOMPARE(rig.character.currentAnimation(), clip);
        const QPoint half(rig.character.left(), rig.character.top());
        QVERIFY(half != from && half != to);
        // The window follows the character's left and top while it moves, not only when the glide
        // ends.
        QCOMPARE(window->pos(), half);
        rig.character.advance(fastest - fastest / 2 - 1);
        // One ms before the fastest allowed time, the glide must not have finished yet.
        QVERIFY(!rig.events.contains(QString("-MoveTo:%1,%2").arg(to.x()).arg(to.y())));

        rig.character.advance(int(distance * 1000 / 400) - fastest);  // no slower than 400 px/s
        QVERIFY(rig.events.contains(QString("-MoveTo:%1,%2").arg(to.x()).arg(to.y())));
        QCOMPARE(QPoint(rig.character.left(), rig.character.top()), to);
        QCOMPARE(window->pos(), to);
    }

    void stopDropsEverythingAtOnce()
    {
        Rig rig;
        rig.character.play("Greet");
        rig.character.speak("하나");
        rig.character.speak("둘");
        rig.character.moveTo(500, 500);
        // Past the end of Greet by 50 ms, the first speech has started and the second speech and
        // the move still wait.
        rig.character.advance(clips::frameCount("Greet") * FrameMs + 50);
        QCOMPARE(rig.speech.said, QStringList{"1042:하나"});

        rig.character.stop();
        // stop() silences the voice once, clears the queue and returns to Rest at once, without
        // waiting for time to pass.
        QCOMPARE(rig.speech.hushes, 1);
        QCOMPARE(rig.character.currentAnimation(), QString("Rest"));
        rig.character.advance(2000);
        QCOMPARE(rig.speech.said, QStringList{"1042:하나"});
        QCOMPARE(rig.events, (QStringList{"+Play:Greet", "-Play:Greet", "+Speak:하나"}));
        // The dropped move never started, so the character is still at its starting point.
        QCOMPARE(QPoint(rig.character.left(), rig.character.top()), QPoint(0, 0));

        // The character takes new requests as usual afterwards.
        rig.character.speak("셋");
        rig.character.play("Sad");
        // A new speech on an idle queue starts at once, with no advance needed.
        QCOMPARE(rig.speech.said, (QStringList{"1042:하나", "1042:셋"}));
        rig.character.advance(100);
        // The first three events come from before stop() and are skipped; 100 ms is enough for
        // this speech to end and for Sad to start.
        QCOMPARE(rig.events.mid(3), (QStringList{"+Speak:셋", "-Speak:셋", "+Play:Sad"}));
    }

    void stopDuringAGlideLeavesTheCharacterWhereItIs()
    {
        Rig rig;
        QWidget* window = rig.shown();
        rig.character.moveTo(600, 0);
        rig.character.speak("도착");
        // At 500 ms, a 600 px glide bounded between 400 and 800 px/s has gone between 200 and 400
        // px, so it is strictly between its two ends.
        rig.character.advance(500);
        const QPoint midway(rig.character.left(), rig.character.top());
        QVERIFY(midway.x() > 0 && midway.x() < 600);

        rig.character.stop();
        rig.character.advance(3000);
        // After stop(), the character keeps the point it had reached, and no further time makes it
        // move on.
        QCOMPARE(QPoint(rig.character.left(), rig.character.top()), midway);
        QCOMPARE(window->pos(), midway);
        // The move never logs its finish, and the queued speech is dropped before it can reach the
        // voice.
        QCOMPARE(rig.events, QStringList{"+MoveTo:600,0"});
        QVERIFY(rig.speech.said.isEmpty());
    }

    void stopFromARequestHandlerDropsTheRest()
    {
        Rig rig;
        // The handler is connected with the character as its context, so stop() runs inside the
        // character's own requestFinished emission; the queued speech after Greet must then never
        // start.
        QObject::connect(&rig.character, &CharacterWindow::requestFinished, &rig.character, [&](const QString& r) {
            if (r == "Play:Greet")
                rig.character.stop();
        });
        rig.character.play("Greet");
        rig.character.speak("안 들려요");
        rig.character.advance(5000);
        QVERIFY(rig.speech.said.isEmpty());
        QCOMPARE(rig.events, (QStringList{"+Play:Greet", "-Play:Greet"}));
    }

    void requestsBeforeLoadAreSafe()
    {
        Rig rig;
        // Before load() there is no window, yet the size already reports 128 by 128.
        QCOMPARE(rig.character.window(), nullptr);
        QCOMPARE(rig.character.width(), 128);
        QCOMPARE(rig.character.height(), 128);
        rig.character.play("Congratulate");
        rig.character.speak("준비");
        rig.character.moveTo(50, 60);
        rig.character.show();
        rig.character.advance(5000);
        // Without a window, requests still run in order and finish; only the drawing is skipped.
        QCOMPARE(rig.events.last(), QString("-MoveTo:50,60"));
        QCOMPARE(rig.speech.said, QStringList{"1042:준비"});
        QCOMPARE(rig.character.window(), nullptr);

        rig.character.load();
        QWidget* window = rig.character.window();
        QVERIFY(window);
        // The window created by load() takes the position that the earlier moveTo left behind.
        QCOMPARE(window->pos(), QPoint(50, 60));
        QVERIFY(window->isVisible());  // shown before it was loaded
        // hide() and show() act on both the character's visible flag and its window.
        rig.character.hide();
        QVERIFY(!rig.character.isVisible());
        QVERIFY(!window->isVisible());
        rig.character.show();
        QVERIFY(rig.character.isVisible());
        QVERIFY(window->isVisible());
    }

    void windowIsAShapedFloatingToolWindow()
    {
        Rig rig;
        rig.character.load();
        QWidget* window = rig.character.window();
        QVERIFY(!window->isVisible());
        QVERIFY(!rig.character.isVisible());
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        // The window type bits are compared as a whole value, because Qt::Tool shares bits with
        // other window types and testFlag would match them too.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(window->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(window->size(), QSize(128, 128));
        QCOMPARE(rig.character.width(), 128);

        rig.character.show();
        // The window's mask always follows the current frame's shape, so only the figure itself
        // takes clicks and is drawn.
        QCOMPARE(window->mask(), rig.character.currentShape());
        rig.character.play("Congratulate_2");
        // Six frames into Congratulate_2 the figure is off the ground; the mask must follow it up
        // to cover (64,40).
        rig.character.advance(6 * FrameMs);  // up in the air
        QCOMPARE(window->mask(), rig.character.currentShape());
        QVERIFY(window->mask().contains(QPoint(64, 40)));
    }

    void everyAnimationMovesWithinASecondOrTwo_data()
    {
        QTest::addColumn<QString>("animation");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        for (const QString& name : Named)
            QTest::newRow(qPrintable(name)) << name << 1000 << 2100;
        QTest::newRow("unknown name") << "Juggle" << 300 << 1000;
    }

    void everyAnimationMovesWithinASecondOrTwo()
    {
        QFETCH(QString, animation);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        Rig rig;
        rig.shown();
        const QList<size_t> frames = playThrough(rig, animation);
        const int ms = int(frames.size()) * FrameMs;
        QVERIFY2(ms >= minMs && ms <= maxMs, qPrintable(QString::number(ms)));
        // At least two different frames are needed, so the animation shows movement rather than a
        // still picture.
        QVERIFY(QSet<size_t>(frames.begin(), frames.end()).size() >= 2);

        rig.character.play(animation);
        // The animation is played a second time for as many frames as the first run; each shape
        // must cover more than 1500 px but less than half of the 128×128 window, and it must match
        // the mask.
        for (int i = 0; i < frames.size(); ++i, rig.character.advance(FrameMs)) {
            const int covered = area(rig.character.currentShape());
            QVERIFY(covered > 1500);
            QVERIFY(covered < 128 * 128 / 2);
            QCOMPARE(rig.character.window()->mask(), rig.character.currentShape());
        }
    }

    void animationsLookDifferentFromEachOther()
    {
        Rig rig;
        QHash<QString, QSet<size_t>> seen;
        // "Juggle" is played too, so that frames of the unknown-name fallback are also subtracted
        // from each gesture's own frames.
        for (const QString& name : Named + QStringList{"Juggle"}) {
            const QList<size_t> frames = playThrough(rig, name);
            seen[name] = QSet<size_t>(frames.begin(), frames.end());
        }
        for (const QString& name : Named) {
            // A gesture passes when at least three of its frames appear in no other animation
            // played here.
            QSet<size_t> own = seen[name];
            for (auto it = seen.cbegin(); it != seen.cend(); ++it)
                if (it.key() != name)
                    own.subtract(it.value());
            QVERIFY2(own.size() >= 3, qPrintable(name));
        }
    }

    void onlyFrameChangesRepaint()
    {
        Rig rig;
        rig.shown();
        QSignalSpy changes(&rig.character, &CharacterWindow::frameChanged);
        rig.character.play("Greet");
        // play() emits frameChanged once, straight away, for the first frame.
        QCOMPARE(changes.size(), 1);
        const int frames = clips::frameCount("Greet");
        // Time is stepped 10 ms at a time, with the last step cut short, so the total is exactly
        // the clip's length and never runs past it.
        for (int t = 0; t < frames * FrameMs; t += 10)
            rig.character.advance(std::min(10, frames * FrameMs - t));
        // The first frame at play(), the remaining frames each once, and one more for the return
        // to Rest give 1 + frames signals; ticks that do not change the frame emit nothing.
        QCOMPARE(changes.size(), 1 + frames);  // every frame once, then back to rest
        QCOMPARE(rig.character.currentAnimation(), QString("Rest"));
    }

    void changedRectBoundsTheDifference_data()
    {
        QTest::addColumn<QList<QPoint>>("changed");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("alike") << QList<QPoint>{} << QRect();
        QTest::newRow("one pixel") << QList<QPoint>{{5, 7}} << QRect(5, 7, 1, 1);
        // Pixels (0,15) and (19,2) span x 0 to 19 and y 2 to 15, a rectangle 20 wide and 14 high.
        QTest::newRow("two corners") << QList<QPoint>{{0, 15}, {19, 2}} << QRect(0, 2, 20, 14);
    }
    void changedRectBoundsTheDifference()
    {
        QFETCH(QList<QPoint>, changed);
        QFETCH(QRect, expected);
        QImage before(20, 16, QImage::Format_ARGB32_Premultiplied);
        before.fill(Qt::transparent);
        QImage after = before.copy();
        for (const QPoint& p : changed)
            after.setPixel(p, qRgba(1, 2, 3, 255));
        QCOMPARE(changedRect(before, after), expected);
        // A null earlier image stands for nothing shown yet, so the whole new image counts as
        // changed.
        QCOMPARE(changedRect(QImage(), after), after.rect());  // nothing shown yet: all of it
    }

    void aBlinkRepaintsOnlyTheEyes()
    {
        FrameCache frames;
        const QImage open = frames.frame("Rest", 0).image;
        const QImage shut = frames.frame("Blink", 1).image;
        const QRect eyes = changedRect(open, shut);
        QVERIFY(!eyes.isEmpty());
        // The changed part must be smaller than a tenth of the whole frame.
        QVERIFY(eyes.width() * eyes.height() * 10 < open.width() * open.height());
        QImage outside = shut.copy();
        QPainter paste(&outside);
        paste.setCompositionMode(QPainter::CompositionMode_Source);
        // Source mode copies the open frame's pixels over the eye area, alpha included; if the
        // result equals the open frame, the two frames differ nowhere outside that rectangle.
        paste.drawImage(eyes.topLeft(), open, eyes);
        paste.end();
        QCOMPARE(outside, open);
    }

    // A gesture is drawn anew each time it plays, so each play brings new pairs of frames: the
    // view forgets the pairs now and then instead of gathering them for as long as it runs.
    void theViewForgetsOldFramePairs()
    {
        CharacterView view;
        FrameCache frames;
        const Frame rest = frames.frame("Rest", 0);
        const Frame shut = frames.frame("Blink", 1);
        qsizetype most = 0;
        // Alternating between two frames, each a fresh copy, makes every step a pair the view has
        // not seen before; three times MaxChanges steps is enough to reach the bound more than
        // once.
        for (int i = 0; i < 3 * CharacterView::MaxChanges; ++i) {
            const Frame& base = i % 2 ? shut : rest;
            // QImage::copy gives the frame a new cacheKey, which the view treats as a new frame
            // even though the pixels match.
            view.setFrame(Frame{base.image.copy(), base.shape});  // a frame drawn anew: a new key
            most = std::max(most, view.rememberedChanges());
        }
        QVERIFY(most > CharacterView::MaxChanges / 2);  // pairs are remembered...
        QVERIFY(most <= CharacterView::MaxChanges);     // ...up to a bound
    }

    // The frames of the character's own clips are kept: shown again after any gesture, they are
    // not drawn again. A gesture's frame is drawn when shown and not kept: the cache holds the
    // own clips' frames only, and the gesture's frame, shown again later, comes back drawn
    // exactly as before.
    void ownFramesKeptGestureFramesDrawnAgainAlike()
    {
        const QStringList own{"Rest", "Blink", "Neutral", "Speak", "MoveLeft", "MoveRight"};
        const QStringList gestures{"Greet", "Alert", "Read", "GestureLeft", "GestureRight",
                                   "GetAttentionContinued", "Sad", "Congratulate", "Congratulate_2"};
        // Both the plain and the doubled device pixel ratio must give the same keeping behaviour.
        for (const qreal ratio : {1.0, 2.0}) {
            FrameCache frames(ratio);
            const Frame first = frames.frame("Greet", 3);
            // Asked again at once, the cache returns the same image; a gesture frame still adds
            // nothing to kept().
            QCOMPARE(frames.frame("Greet", 3).image.cacheKey(), first.image.cacheKey());  // held while shown
            QCOMPARE(frames.kept(), 0);

            QHash<QString, qint64> ownKeys;
            for (const QString& clip : own)
                for (int i = 0; i < clips::frameCount(clip); ++i)
                    ownKeys.insert(clip + u'#' + QString::number(i), frames.frame(clip, i).image.cacheKey());
            // All frames of the own clips must fit within the cache's bound, so none of them is
            // ever pushed out.
            QVERIFY(ownKeys.size() <= FrameCache::KeptFrames);
            QCOMPARE(frames.kept(), ownKeys.size());

            for (const QString& clip : gestures)
                for (int i = 0; i < clips::frameCount(clip); ++i) {
                    frames.frame(clip, i);
                    // Asking for own frames between gesture frames checks that the gesture frames
                    // neither join the kept set nor push any own frame out.
                    frames.frame("Blink", i);  // blinking between the gesture's frames
                    QCOMPARE(frames.kept(), ownKeys.size());
                }

            const Frame again = frames.frame("Greet", 3);
            // A new cacheKey shows the frame was drawn again, while the equality that follows
            // shows it was drawn pixel for pixel the same.
            QVERIFY(again.image.cacheKey() != first.image.cacheKey());  // drawn anew
            QCOMPARE(again.image, first.image);
            QCOMPARE(again.image.devicePixelRatio(), ratio);
            QCOMPARE(again.shape, first.shape);
            for (auto it = ownKeys.cbegin(); it != ownKeys.cend(); ++it) {
                const QStringList parts = it.key().split(u'#');
                // Each own frame comes back with the cacheKey it had when first drawn.
                QCOMPARE(frames.frame(parts[0], parts[1].toInt()).image.cacheKey(), it.value());  // never drawn again
            }
        }
    }

    // On a screen scaled to 200 % the frames are drawn with twice the detail; their shapes, the
    // window's mask, stay in figure pixels and match the plain frames'.
    void framesAtTwiceTheRatio()
    {
        FrameCache plain;
        FrameCache sharp(2);
        for (const auto& [clip, index] : {std::pair("Rest", 0), std::pair("Blink", 1), std::pair("Greet", 5)}) {
            const Frame& one = plain.frame(clip, index);
            const Frame& two = sharp.frame(clip, index);
            // The image has twice the pixels on each side, while its shape is still in figure
            // coordinates within FigureSize.
            QCOMPARE(two.image.size(), one.image.size() * 2);
            QCOMPARE(two.image.devicePixelRatio(), 2.0);
            QVERIFY(QRect(0, 0, FigureSize, FigureSize).contains(two.shape.boundingRect()));
            const auto area = [](const QRegion& r) {
                qint64 n = 0;
                for (const QRect& rect : r)
                    n += qint64(rect.width()) * rect.height();
                return n;
            };
            const qint64 differing = area(one.shape.xored(two.shape));
            // The plain and sharp shapes may differ in fewer than one pixel in twenty of the plain
            // shape's area.
            QVERIFY2(differing * 20 < area(one.shape), qPrintable(QStringLiteral("%1: %2 of %3 pixels differ")
                                                                    .arg(clip).arg(differing).arg(area(one.shape))));
            // Brought down, the sharp frame is the plain one but for the edges of strokes.
            const QImage down = two.image.scaled(one.image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            qint64 difference = 0;
            for (int y = 0; y < FigureSize; ++y)
                for (int x = 0; x < FigureSize; ++x)
                    difference += std::abs(qAlpha(down.pixel(x, y)) - qAlpha(one.image.pixel(x, y)));
            // The alpha difference, summed over the frame, must average under 8 per pixel.
            QVERIFY(difference < qint64(FigureSize) * FigureSize * 8);
        }
    }

    void atRestTheCharacterOnlyBlinksNowAndThen()
    {
        Rig rig;
        rig.shown();
        QSet<QString> clipsSeen;
        int changes = 0;
        QObject::connect(&rig.character, &CharacterWindow::frameChanged, [&] {
            ++changes;
            clipsSeen << rig.character.currentAnimation();
        });
        // Twenty seconds of idle time, advanced 20 ms at a time.
        for (int t = 0; t < 20000; t += 20)
            rig.character.advance(20);
        QCOMPARE(clipsSeen, (QSet<QString>{"Rest", "Blink"}));
        QVERIFY(changes >= 4);    // at least one blink: half shut, shut, half shut, open
        QVERIFY(changes <= 40);   // and not many more than one every few seconds
    }

    void wakesUpOnlyWhenSomethingChanges()
    {
        FakeSpeech speech;
        CharacterWindow character(speech);
        // -1 means the character needs no timer at all.
        QCOMPARE(character.nextWakeMs(), -1);  // not shown, nothing to do
        character.load();
        character.show();
        // At rest the only thing coming is a blink, at least two seconds away.
        QVERIFY(character.nextWakeMs() >= 2000);  // the next blink
        character.play("Read");
        // While a clip plays, the next wake-up is at most one frame away.
        QVERIFY(character.nextWakeMs() > 0 && character.nextWakeMs() <= FrameMs);
        character.stop();
        // After stop() and hide(), there is again nothing to wake for.
        character.hide();
        QCOMPARE(character.nextWakeMs(), -1);
    }

    void clickOnTheFigure_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("expectedButton");
        QTest::addColumn<int>("expectedShift");
        // Buttons are reported as 1 for left and 2 for right. The modifiers are reported as one
        // number: none gives 0, Shift alone gives 1, and Control with Alt gives 6.
        QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << 2 << 0;
        QTest::newRow("shift right") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2 << 1;
        QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << 1 << 0;
        QTest::newRow("ctrl alt left") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
                                       << 1 << 6;
    }

    void clickOnTheFigure()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, expectedButton);
        QFETCH(int, expectedShift);
        Rig rig;
        rig.character.setLeft(300);
        rig.character.setTop(200);
        QWidget* window = rig.shown();
        QSignalSpy clicks(&rig.character, &Assistant::characterClick);

        QTest::mouseClick(window, button, modifiers, OnFigure);
        QCOMPARE(clicks.size(), 1);
        const QPoint global = window->mapToGlobal(OnFigure);
        // The click's position is reported in global screen coordinates, not window coordinates.
        QCOMPARE(clicks[0], (QVariantList{expectedButton, expectedShift, global.x(), global.y()}));

        // A click outside the figure's shape falls outside the mask and emits nothing.
        QTest::mouseClick(window, button, modifiers, QPoint(2, 2));  // a see-through corner
        QCOMPARE(clicks.size(), 1);
    }

    void doubleClickSendsTheCharacterHome()
    {
        Rig rig;
        QWidget* window = rig.shown();
        QSignalSpy home(&rig.character, &Assistant::returnHome);
        QSignalSpy clicks(&rig.character, &Assistant::characterClick);
        QTest::mouseDClick(window, Qt::LeftButton, {}, OnFigure);
        QCOMPARE(home.size(), 1);
        // The first press of a double click may still count as a single click, but no more than
        // that.
        QVERIFY(clicks.size() <= 1);  // at most the first click of the two
        QTest::mouseDClick(window, Qt::RightButton, {}, OnFigure);
        // A right-button double click does not send the character home.
        QCOMPARE(home.size(), 1);
    }

    void dragMovesTheCharacter()
    {
        Rig rig;
        rig.character.setLeft(400);
        rig.character.setTop(300);
        QWidget* window = rig.shown();
        QSignalSpy clicks(&rig.character, &Assistant::characterClick);
        const QPoint grip = window->mapToGlobal(OnFigure);
        // Each event carries the local point and the global point moved by the same offset, as a
        // real drag under the cursor would.
        const auto send = [window, grip](QEvent::Type type, QPoint pulled, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(OnFigure + pulled), QPointF(grip + pulled), Qt::LeftButton, held, {});
            QCoreApplication::sendEvent(window, &e);
        };
        send(QEvent::MouseButtonPress, {}, Qt::LeftButton);
        send(QEvent::MouseMove, {-60, 25}, Qt::LeftButton);
        send(QEvent::MouseMove, {-120, 50}, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, {-120, 50}, Qt::NoButton);

        // The final offset of (-120,50), applied to the start at (400,300), gives (280,350); the
        // move in between does not add to it.
        QCOMPARE(QPoint(rig.character.left(), rig.character.top()), QPoint(280, 350));
        QCOMPARE(window->pos(), QPoint(280, 350));
        QCOMPARE(clicks.size(), 0);  // a drag is no click
    }

    void languageAndLineBreaksReachTheVoice()
    {
        Rig rig;
        QCOMPARE(rig.character.languageId(), Assistant::Korean);
        rig.character.setLanguageId(Assistant::English);
        QCOMPARE(rig.character.languageId(), Assistant::English);
        rig.character.speak("Hello\rthere");
        QCOMPARE(rig.speech.said, QStringList{"1033:Hello\rthere"});
    }

    void settingsAreKept()
    {
        Rig rig;
        rig.character.setSoundEffectsOn(false);
        rig.character.setAutoPopupMenu(false);
        rig.character.setBalloonStyle(0x2010);
        QVERIFY(!rig.character.soundEffectsOn());
        QVERIFY(!rig.character.autoPopupMenu());
        QCOMPARE(rig.character.balloonStyle(), 0x2010);
        rig.character.setSoundEffectsOn(true);
        QVERIFY(rig.character.soundEffectsOn());
    }

    void runsOnTheWallClock()
    {
        Rig rig;
        rig.shown();
        // With a nonzero scale the character's own timer moves it on, so the test only waits for
        // the events to arrive.
        rig.character.setTimeScale(20);
        rig.character.play("Greet");
        rig.character.speak("빨리");
        rig.character.moveTo(120, 0);
        // The three requests must produce all six events within five seconds of real time.
        QTRY_COMPARE_WITH_TIMEOUT(rig.events.size(), 6, 5000);
        QCOMPARE(rig.events, (QStringList{"+Play:Greet", "-Play:Greet", "+Speak:빨리", "-Speak:빨리",
                                          "+MoveTo:120,0", "-MoveTo:120,0"}));
        QCOMPARE(rig.character.window()->pos(), QPoint(120, 0));
    }

    void destroyingABusyCharacterIsQuiet_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("stopFirst");
        QTest::newRow("window shown") << true << false;
        QTest::newRow("never loaded") << false << false;
        QTest::newRow("stopped mid-glide") << true << true;
    }

    void destroyingABusyCharacterIsQuiet()
    {
        QFETCH(bool, loaded);
        QFETCH(bool, stopFirst);
        FakeSpeech speech;
        auto character = std::make_unique<CharacterWindow>(speech);
        if (loaded) {
            character->load();
            character->show();
        }
        // A character built directly, not through Rig, runs on its own clock, so the qWait below
        // lets real time pass while the requests are busy.
        character->moveTo(900, 700);
        character->speak("끝");
        character->play("Sad");
        QTest::qWait(30);
        if (stopFirst)
            character->stop();
        // Destroying the character here must neither call the voice nor leave a timer that fires
        // later.
        character.reset();
        QTest::qWait(100);  // no wake-up may reach the gone character
        QVERIFY(speech.said.isEmpty());
        QCOMPARE(speech.hushes, stopFirst ? 1 : 0);  // going away never calls the voice: it may be gone first
    }
};

// QTEST_MAIN provides main(), and the included moc file supplies the meta-object code for the
// Q_OBJECT class defined in this source file.
QTEST_MAIN(TestCharacter)
#include "tst_character.moc"
