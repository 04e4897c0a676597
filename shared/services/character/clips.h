#pragma once
#include "shared/services/character/pose.h"

#include <QString>

namespace suite {

// The character's clips: short runs of poses shown FrameMs apart. Besides the animations the
// programs play by name ("Greet", "Alert", "Read", "GestureLeft", "GestureRight",
// "GetAttentionContinued", "Sad", "Congratulate", "Congratulate_2") there are the clips the
// character uses by itself: "Rest", "Blink", "Neutral" (stands in for unknown names), "Speak"
// and "MoveLeft" / "MoveRight" (the last three loop for as long as the request lasts).
namespace clips {

inline constexpr int FrameMs = 83;  // about 12 frames a second

// The clip that shows the named animation: the name itself when known, else "Neutral".
QString forAnimation(const QString& name);

int frameCount(const QString& clip);  // at least 1; unknown clips count as "Rest"
// True for the clips the character plays by itself, over and over (unknown ones count as
// "Rest"); false for the animations the programs ask for now and then.
bool ownClip(const QString& clip);
Pose pose(const QString& clip, int frame);  // frame taken modulo frameCount

}  // namespace clips
}  // namespace suite
