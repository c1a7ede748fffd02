/*
 * Scripts the ex's animations as lists of key poses. Each story function builds a local Story,
 * whose running pose is first recorded at frame 0; key() applies a change to that pose and records
 * a copy, so a field set once stays in later keys until something sets it again. crouch(), stand()
 * and armsDown() change one pose, while hops() and sway() add runs of keys. Keys are stored in
 * call order, not sorted, and poseAt() searches them in that order. death() picks the story or
 * stories for a weapon word.
 */
#include "ExAnimations.h"

#include <functional>
#include <map>

namespace skel {

namespace {

// Builds an animation from a running pose: each key changes what it needs and keeps the rest.
class Story {
public:
    // Records the default pose at frame 0, so the first change has something to blend from. `end`
    // is only stored; key() does not hold frames to it.
    Story(std::string name, int end) : m_animation{std::move(name), end, {}} { key(0); }

    ExPose& pose() { return m_pose; }
    Story& key(int frame) {
        m_animation.keys.push_back({frame, m_pose});
        return *this;
    }
    // Calls `change` before returning, so the lambdas can capture a caller's locals by reference.
    // Fields it does not write are the same as in the previous key.
    Story& key(int frame, const std::function<void(ExPose&)>& change) {
        change(m_pose);
        return key(frame);
    }
    ExAnimation done() { return m_animation; }

private:
    ExPose m_pose;
    ExAnimation m_animation;
};

const Tint kWhite{255, 255, 255};
const Tint kSoot{170, 155, 145};

// Standing on both feet, knees bent: the feet stay on the ground.
void crouch(ExPose& p, double bend) {
    // The three angles cancel: a bend of 20 gives 20 - 40 + 20 = 0, so the foot is not turned in
    // total. The body drops by 0.7 for each unit of bend, here by 14.
    p.hipRight = p.hipLeft = bend;
    p.kneeRight = p.kneeLeft = -2 * bend;
    p.ankleRight = p.ankleLeft = bend;
    p.shift.y = -bend * 0.7;
}

void stand(ExPose& p) {
    // Undoes crouch() and clears a sideways shift as well. Lean, waist, neck and arms are left as
    // they are.
    p.hipRight = p.hipLeft = p.kneeRight = p.kneeLeft = p.ankleRight = p.ankleLeft = 0;
    p.shift = {};
}

void armsDown(ExPose& p) {
    // The pictures are reset with the angles, so a step that wants another arm picture must set it
    // after calling this.
    p.armRight = p.armLeft = 0;
    p.armRightImage = p.armLeftImage = "arm";
}

// Hops from `from` to `to`, up for three frames and down for three, lifting the legs in turn.
void hops(Story& s, int from, int to, double height, const std::vector<std::string>& faces) {
    int n = 0;
    // A hop that would pass `to` is left out. From 12 to 36 there are four, with peaks at 15, 21,
    // 27 and 33 and landings at 18, 24, 30 and 36.
    for (int f = from; f + 6 <= to; f += 6, ++n) {
        const bool right = n % 2 == 0;
        s.key(f + 3, [&](ExPose& p) {
            p.shift.y = height;
            (right ? p.hipRight : p.hipLeft) = 35;
            (right ? p.kneeRight : p.kneeLeft) = -55;
            // The face changes at each peak and stays through the landing. `faces` must not be
            // empty, since its size is the divisor.
            p.face = faces[n % faces.size()];
        });
        s.key(f + 6, [&](ExPose& p) {
            p.shift.y = 0;
            // Both legs are cleared, whichever was up, so the next hop starts from straight ones.
            // The ankles are not touched.
            p.hipRight = p.hipLeft = p.kneeRight = p.kneeLeft = 0;
        });
    }
}

// A slow sway from side to side about the feet, ending upright.
void sway(Story& s, int from, int to, double angle) {
    int n = 0;
    // `from` only sets the timing: no key is added there, so the first swing blends from whatever
    // key came before. From 26 to 46 with an angle of 4, the lean is 4 at frame 34, -4 at 42 and 0
    // at 46.
    for (int f = from; f + 8 <= to; f += 8, ++n)
        s.key(f + 8, [&](ExPose& p) { p.lean = n % 2 == 0 ? angle : -angle; });
    s.key(to, [](ExPose& p) { p.lean = 0; });
}

ExAnimation idleLoop() {
    Story s("idle", 48);
    // Breathing in lifts the shoulders and tips the head back a little.
    auto breatheIn = [](ExPose& p) {
        p.neck = 2;
        p.waist = 1;
        p.armRight = 2;
        p.armLeft = -2;
    };
    auto breatheOut = [](ExPose& p) { p.neck = p.waist = p.armRight = p.armLeft = 0; };
    s.key(12, breatheIn).key(24, breatheOut);
    // A picture holds from its key until a later key changes it, so the eyes are shut from frame
    // 30 up to 33.
    s.key(30, [](ExPose& p) { p.face = "face_blink"; });
    s.key(33, [](ExPose& p) { p.face = "face_normal"; });
    s.key(36, breatheIn).key(44, breatheOut);
    return s.done();
}

// Knocked off the feet by the blast at frame 8, landing on the back, sooty and dizzy.
ExAnimation bomb() {
    Story s("bomb", 36);
    s.key(4, [](ExPose& p) {
        p.face = "face_shock";
        p.neck = -8;
        p.armRight = 20;
        p.armLeft = -20;
    });
    s.key(8, [](ExPose& p) {
        p.face = "face_ouch";
        // Tints are not blended: the old colours show up to frame 8, then the soot comes at once
        // and stays for the rest of the story.
        p.skin = p.clothes = kSoot;
        // The pivot is blended like the other numbers, so it moves over between frames 4 and 8
        // while the lean grows to 12.
        p.pivot = {25, 0};
        p.lean = 12;
        p.shift = {10, 24};
        p.armRight = 150;
        p.armLeft = -150;
        p.hipRight = 25;
        p.kneeRight = -35;
    });
    s.key(14, [](ExPose& p) {
        p.lean = 50;
        p.shift = {10, 40};
        p.armRight = 110;
        p.armLeft = -175;
        p.hipLeft = 30;
        p.kneeLeft = -40;
    });
    s.key(20, [](ExPose& p) {
        // Lean runs 12, 50, 88 and 90 at frames 8, 14, 20 and 24, so nearly all of the fall is
        // over by this key.
        p.lean = 88;
        p.shift = {-10, 34};
        p.face = "face_dizzy";
    });
    s.key(24, [](ExPose& p) {
        p.lean = 90;
        p.shift = {-15, 28};
        p.hipRight = 40;
        p.kneeRight = -50;
    });
    s.key(28, [](ExPose& p) {
        // A small bounce on the ground: the y of the shift goes 28, 32, 28 while the lean stays at
        // 90.
        p.shift = {-15, 32};
        p.hipRight = 20;
        p.kneeRight = -20;
        p.armRight = 160;
    });
    s.key(32, [](ExPose& p) { p.shift = {-15, 28}; });
    return s.done();
}

// Looks up at the shark diving in, and cowers; the shark covers the rest.
ExAnimation shark() {
    Story s("shark", 10);
    s.key(3, [](ExPose& p) {
        p.face = "face_shock";
        p.neck = 14;
        p.armRight = 150;
        p.armLeft = -150;
    });
    s.key(7, [](ExPose& p) {
        p.face = "face_ouch";
        // Sets only the legs and shift.y, here to -14, so the arms stay up from frame 3.
        crouch(p, 20);
        p.neck = 4;
    });
    return s.done();
}

// The cat lands at frame 5: arms up too late, a flurry of head shakes, then a dizzy sway.
ExAnimation angryCat() {
    Story s("angryCat", 48);
    s.key(4, [](ExPose& p) {
        p.face = "face_shock";
        p.armRight = 70;
        p.armLeft = -70;
    });
    for (int f = 7, n = 0; f <= 22; f += 3, ++n) {
        // Both arms swing the same way: from an even n to an odd one the right goes from 60 to 140
        // and the left from -140 to -60. The sixth and last key, at 22, has an odd n.
        s.key(f, [n](ExPose& p) {
            p.face = n % 2 ? "face_ouch" : "face_grit";
            p.neck = n % 2 ? 12 : -12;
            p.waist = n % 2 ? 6 : -6;
            p.armRight = n % 2 ? 140 : 60;
            p.armLeft = n % 2 ? -60 : -140;
        });
    }
    s.key(26, [](ExPose& p) {
        p.face = "face_dizzy";
        p.neck = 8;
        // The shaking ended with the waist at 6, so it is straightened here. The neck stays at 8
        // through the sway, which changes only the lean.
        p.waist = 0;
        armsDown(p);
    });
    sway(s, 26, 46, 4);
    return s.done();
}

// An arrow in the head: the head snaps back, the eyes spin and the knees give way.
ExAnimation arrowHead() {
    Story s("arrow_head", 48);
    s.key(2, [](ExPose& p) {
        p.face = "face_ouch";
        p.neck = 18;
        p.waist = 6;
        p.armRight = 35;
        p.armLeft = -35;
    });
    s.key(8, [](ExPose& p) {
        p.neck = 10;
        p.face = "face_dizzy";
    });
    s.key(16, [](ExPose& p) {
        p.lean = -3;
        p.neck = -6;
    });
    s.key(24, [](ExPose& p) {
        p.lean = 3;
        p.neck = 8;
    });
    s.key(34, [](ExPose& p) {
        p.lean = 0;
        // Bends the knees to -56 and lowers the body by 19.6, spread over the ten frames since the
        // key at 24.
        crouch(p, 28);
        armsDown(p);
    });
    s.key(42, [](ExPose& p) { p.neck = -4; });
    return s.done();
}

// An arrow in the leg: hopping about on the other foot, clutching at the sore one.
ExAnimation arrowLeg() {
    Story s("arrow_leg", 48);
    s.key(2, [](ExPose& p) {
        p.face = "face_ouch";
        p.waist = -12;
        p.hipRight = 40;
        p.kneeRight = -70;
        p.ankleRight = 20;
        p.armRight = 25;
        p.armRightImage = "arm_bent";
        p.armLeft = -60;
    });
    for (int f = 6, n = 0; f <= 30; f += 4, ++n) {
        s.key(f, [n](ExPose& p) {
            // Even steps are up and odd ones down. The seventh key, at 30, is up, so the key after
            // the loop has to bring shift.y back to 0. The lifted right leg is kept from frame 2,
            // as these keys do not touch it.
            p.shift.y = n % 2 ? 0 : 20;
            // Faces go in pairs: ouch at 6 and 10, cry at 14 and 18, ouch at 22 and 26, then cry
            // at 30.
            p.face = n % 4 < 2 ? "face_ouch" : "face_cry";
        });
    }
    s.key(36, [](ExPose& p) {
        p.shift.y = 0;
        p.waist = -4;
        p.hipRight = 10;
        p.kneeRight = -20;
        p.face = "face_cry";
    });
    s.key(44, [](ExPose& p) {
        p.face = "face_grit";
        p.hipRight = p.kneeRight = p.ankleRight = 0;
    });
    return s.done();
}

// An arrow in the chest: a hand to the heart, a stagger, a theatrical collapse to the knees.
ExAnimation arrowTorso() {
    Story s("arrow_torso", 48);
    s.key(2, [](ExPose& p) {
        p.face = "face_ouch";
        p.waist = 10;
        p.armRight = 45;
        p.armRightImage = "arm_face";
        p.armLeft = -40;
    });
    s.key(8, [](ExPose& p) {
        p.face = "face_shock";
        p.pivot = {10, 0};
        p.lean = 6;
        p.shift.x = 8;
    });
    s.key(14, [](ExPose& p) {
        p.lean = -2;
        p.shift.x = 4;
    });
    s.key(22, [](ExPose& p) {
        p.face = "face_dizzy";
        p.waist = -18;
        p.neck = -10;
        p.armLeft = -90;
    });
    s.key(32, [](ExPose& p) {
        p.lean = 0;
        // Sets shift.y to -21 and leaves shift.x alone. The pivot and the picture of the right arm
        // also stay from the earlier keys.
        crouch(p, 30);
        p.shift.x = 4;
        p.neck = 6;
    });
    return s.done();
}

// A near miss: a flinch and a relieved look.
ExAnimation arrowMiss() {
    // The name is the plain weapon word, while the three hits add a body part to it. After frame
    // 22 the relaxed pose is held until 40.
    Story s("arrow", 40);
    s.key(3, [](ExPose& p) {
        p.face = "face_shock";
        p.waist = 5;
        p.armRight = 30;
        p.armLeft = -30;
    });
    s.key(10, [](ExPose& p) { p.face = "face_grit"; });
    s.key(22, [](ExPose& p) {
        p.face = "face_normal";
        p.waist = 0;
        armsDown(p);
    });
    return s.done();
}

// Struck by the cupid arrow: a hand on the heart, hearts in the eyes, a lovesick sway.
ExAnimation changeOfHeart() {
    Story s("changeOfHeart", 64);
    s.key(2, [](ExPose& p) {
        p.face = "face_shock";
        p.waist = 4;
        p.armRight = 45;
        p.armRightImage = "arm_face";
    });
    s.key(8, [](ExPose& p) {
        p.face = "face_hearts";
        p.neck = 10;
        p.waist = -4;
    });
    s.key(20, [](ExPose& p) {
        // From here the lean is 3, -3, 3, -3 and 0 at frames 20, 28, 36, 44 and 52. These keys
        // carry neck, arm and leg changes as well, which the keys of sway() cannot.
        p.lean = 3;
        p.neck = 12;
    });
    s.key(28, [](ExPose& p) {
        p.lean = -3;
        p.neck = -6;
        p.armLeft = -30;
        p.hipRight = 25;
        p.kneeRight = -50;
    });
    s.key(36, [](ExPose& p) {
        p.lean = 3;
        p.neck = 10;
        p.hipRight = p.kneeRight = 0;
    });
    s.key(44, [](ExPose& p) { p.lean = -3; });
    s.key(52, [](ExPose& p) {
        p.lean = 0;
        p.armRight = 5;
        p.armLeft = 5;
        p.armLeftImage = "arm_face";
    });
    s.key(58, [](ExPose& p) { p.face = "face_blink"; });
    s.key(60, [](ExPose& p) { p.face = "face_hearts"; });
    return s.done();
}

// A cup of hot coffee lands on the head: bonk, then hopping about fanning the scalded head.
ExAnimation coffeeCup() {
    Story s("coffeeCup", 56);
    s.key(4, [](ExPose& p) {
        p.face = "face_shock";
        p.neck = 12;
    });
    s.key(8, [](ExPose& p) {
        p.face = "face_ouch";
        // The head is squashed wide and flat at this key only; frame 12 sets both scales back to
        // 1.
        p.headScaleX = 1.08;
        p.headScaleY = 0.86;
        crouch(p, 10);
        p.armRight = 60;
        p.armLeft = -60;
    });
    s.key(12, [](ExPose& p) {
        p.headScaleX = p.headScaleY = 1;
        p.face = "face_cry";
        p.skin = {255, 205, 185};
        // Has to come before the hops: hops() resets hips and knees but not ankles, so the 10 from
        // crouch(p, 10) would stay in them.
        stand(p);
        p.armRight = 120;
        p.armLeft = -120;
        p.armRightImage = p.armLeftImage = "arm_bent";
    });
    // Skin and arms are not touched by hops(), so the tint and the bent arms at 120 and -120 last
    // through all four hops.
    hops(s, 12, 36, 18, {"face_cry", "face_ouch"});
    s.key(42, [](ExPose& p) {
        p.face = "face_grit";
        armsDown(p);
    });
    s.key(50, [](ExPose& p) { p.neck = -4; });
    return s.done();
}

// Fanning away the smoke, then a toot of one's own at frame 31, a jiggle and embarrassment.
ExAnimation fartBomb() {
    Story s("fartBomb", 84);
    s.key(4, [](ExPose& p) {
        p.face = "face_sick";
        p.armRightImage = "arm_face";
        p.waist = -6;
        p.neck = -6;
    });
    for (int f = 10, n = 0; f <= 26; f += 4, ++n) {
        // Five keys swing the left arm between -70 and -20, while the right arm keeps its picture
        // from frame 4.
        s.key(f, [n](ExPose& p) {
            p.armLeftImage = "arm_bent";
            p.armLeft = n % 2 ? -20 : -70;
        });
    }
    s.key(29, [](ExPose& p) {
        p.face = "face_shock";
        armsDown(p);
        p.waist = 0;
    });
    s.key(31, [](ExPose& p) {
        p.shift.y = 18;
        p.neck = 8;
        p.armRight = -30;
        p.armLeft = 30;
    });
    s.key(34, [](ExPose& p) {
        p.shift.y = 0;
        p.waist = -14;
        p.neck = -4;
    });
    for (int f = 38, n = 0; f <= 62; f += 2, ++n) {
        // Thirteen keys, two frames apart. The last, at 62, leaves shift.x at 2 and the waist at
        // -16, which the key at 64 clears; the skin tint is not cleared and stays to the end.
        s.key(f, [n](ExPose& p) {
            p.face = "face_grit";
            p.shift.x = n % 2 ? -2 : 2;
            p.waist = n % 2 ? -12 : -16;
            p.skin = {225, 240, 200};
        });
    }
    s.key(64, [](ExPose& p) {
        p.shift.x = 0;
        p.waist = 0;
        p.face = "face_sick";
        armsDown(p);
        // Must follow armsDown(), which would put the plain arm picture back.
        p.armRightImage = "arm_face";
    });
    sway(s, 66, 82, 3);
    return s.done();
}

// Set alight: blackened in a few frames, hopping with the arms up, then a dazed stand.
ExAnimation onFire(const std::string& name) {
    // Two weapons share this story, so the name comes from the caller.
    Story s(name, 54);
    s.key(2, [](ExPose& p) { p.face = "face_shock"; });
    s.key(4, [](ExPose& p) {
        p.skin = {205, 175, 155};
        p.clothes = {195, 175, 165};
        p.armRight = 150;
        p.armLeft = -150;
    });
    // The tints step darker at 4, 8 and 12 and do not fade, since poseAt() takes a tint whole from
    // the last key reached.
    s.key(8, [](ExPose& p) { p.skin = p.clothes = {150, 130, 120}; });
    s.key(12, [](ExPose& p) { p.skin = p.clothes = kSoot; });
    // Three hops, landing at 18, 24 and 30, with the arms still at 150 and -150 from frame 4.
    hops(s, 12, 30, 20, {"face_ouch", "face_grit"});
    s.key(32, [](ExPose& p) {
        p.face = "face_dizzy";
        armsDown(p);
    });
    sway(s, 34, 50, 3);
    return s.done();
}

// A cloud of itching powder: coughing, then scratching head and sides in a frenzy.
ExAnimation itchyPowderBomb() {
    Story s("itchyPowderBomb", 80);
    s.key(4, [](ExPose& p) { p.face = "face_shock"; });
    s.key(10, [](ExPose& p) {
        p.face = "face_sick";
        p.armRightImage = "arm_face";
        p.waist = -8;
    });
    s.key(18, [](ExPose& p) { p.neck = -8; });
    s.key(24, [](ExPose& p) {
        p.face = "face_grit";
        p.neck = 0;
        p.waist = 0;
        p.armRightImage = p.armLeftImage = "arm_bent";
        p.armRight = 120;
        p.armLeft = 95;
    });
    // The bent right arm turned up past the shoulder puts the hand on the side of the head.
    for (int f = 27, n = 0; f <= 75; f += 3, ++n) {
        // Seventeen keys, the last at 75 with n = 16. The arms and the lean alternate from key to
        // key, while the face runs in sixes: four of grit, from 27 to 36, then two of ouch, at 39
        // and 42.
        s.key(f, [n](ExPose& p) {
            const bool a = n % 2 == 0;
            p.armRight = a ? 112 : 132;
            p.armLeft = a ? 85 : 105;
            p.lean = a ? 2 : -2;
            p.hipLeft = a ? 8 : 0;
            p.face = n % 6 < 4 ? "face_grit" : "face_ouch";
        });
    }
    // The last scratch leaves the lean at 2, so it is set upright here; the arms stay where they
    // are.
    s.key(77, [](ExPose& p) { p.lean = 0; });
    return s.done();
}

// Struck by lightning at frame 10: a rigid, flashing jitter, then charred and wobbly.
ExAnimation lightningBolt() {
    Story s("lightningBolt", 66);
    s.key(4, [](ExPose& p) {
        p.face = "face_shock";
        p.neck = 14;
    });
    for (int f = 10, n = 0; f <= 36; f += 2, ++n) {
        s.key(f, [n](ExPose& p) {
            const bool bright = n % 2 == 0;
            p.face = "face_grit";
            p.neck = 0;
            p.armRight = bright ? 125 : 115;
            p.armLeft = bright ? -115 : -125;
            p.hipRight = 12;
            p.hipLeft = -12;
            p.shift.x = bright ? 3 : -3;
            // Each tint holds for two frames, which makes the flashing. The type is spelled out
            // because a bare brace list cannot be an operand of the conditional operator.
            p.skin = p.clothes = bright ? Tint{255, 255, 200} : Tint{125, 125, 155};
        });
    }
    s.key(38, [](ExPose& p) {
        p.face = "face_dizzy";
        p.skin = p.clothes = kSoot;
        // The fourteenth and last jitter key, at 36, leaves shift.x at -3 and the hips at 12 and
        // -12, so these are cleared before the sway, which would keep them.
        p.shift.x = 0;
        p.hipRight = p.hipLeft = 0;
        armsDown(p);
    });
    sway(s, 40, 62, 3);
    return s.done();
}

// Pepper spray: streaming eyes, then a big sneeze at each frame the mucus flies.
ExAnimation maceBalloon(ExGender gender) {
    const std::vector<int> sneezes =
        gender == ExGender::Girl ? std::vector<int>{55, 63, 78} : std::vector<int>{55, 89, 123};
    // The end follows the last sneeze: 78 + 14 = 92 for a girl, 123 + 14 = 137 otherwise. The
    // closing key comes 11 frames after that sneeze, so its pose is held for 3 more.
    Story s("maceBalloon", sneezes.back() + 14);
    s.key(4, [](ExPose& p) { p.face = "face_shock"; });
    s.key(10, [](ExPose& p) {
        p.face = "face_cry";
        p.armRightImage = "arm_face";
        p.armRight = 10;
    });
    s.key(18, [](ExPose& p) { p.armRight = 20; });
    s.key(24, [](ExPose& p) { p.armRight = 8; });
    s.key(31, [](ExPose& p) { armsDown(p); });
    for (int at : sneezes) {
        s.key(at - 7, [](ExPose& p) {
            p.face = "face_cry";
            p.neck = 0;
            p.waist = 0;
        });
        s.key(at - 1, [](ExPose& p) {
            p.face = "face_sneeze";
            p.neck = 14;
            p.waist = 8;
        });
        s.key(at + 1, [](ExPose& p) {
            p.face = "face_ouch";
            p.neck = -22;
            p.waist = -14;
            p.headScaleX = 1.06;
            p.headScaleY = 0.94;
        });
        s.key(at + 5, [](ExPose& p) {
            p.face = "face_cry";
            p.neck = -5;
            p.waist = -4;
            p.headScaleX = p.headScaleY = 1;
        });
    }
    // The last sneeze ends with the neck at -5 and the waist at -4; both are levelled here.
    s.key(sneezes.back() + 11, [](ExPose& p) { p.neck = p.waist = 0; });
    return s.done();
}

// Splattered with mud: recoil, wipe the face, shake the muck off the hands.
ExAnimation mudPie() {
    Story s("mudPie", 60);
    s.key(2, [](ExPose& p) {
        p.face = "face_ouch";
        p.waist = 12;
        p.neck = 10;
        p.armRight = 60;
        p.armLeft = -60;
        p.shift.x = 6;
        p.skin = {215, 180, 150};
        p.clothes = {205, 175, 145};
    });
    s.key(8, [](ExPose& p) {
        p.face = "face_shock";
        p.waist = 4;
    });
    for (int f = 14, n = 0; f <= 26; f += 4, ++n) {
        s.key(f, [n](ExPose& p) {
            p.face = "face_sick";
            p.armRightImage = "arm_face";
            // Four wipes: the right arm is at 20, 5, 20 and 5 at frames 14, 18, 22 and 26.
            p.armRight = n % 2 ? 5 : 20;
            p.armLeft = -10;
        });
    }
    for (int f = 30, n = 0; f <= 40; f += 2, ++n) {
        s.key(f, [n](ExPose& p) {
            // The picture used for wiping has to go before the shake, and armsDown() comes only at
            // 46. The arms mirror each other: -20 with 20, then 10 with -10.
            p.armRightImage = "arm";
            p.armRight = n % 2 ? 10 : -20;
            p.armLeft = n % 2 ? -10 : 20;
            p.face = "face_grit";
        });
    }
    s.key(46, [](ExPose& p) {
        // Only the pose is tidied up; the mud tints from frame 2 stay to the end.
        armsDown(p);
        p.waist = 0;
        p.neck = 0;
        p.shift.x = 0;
        p.face = "face_sick";
    });
    s.key(52, [](ExPose& p) { p.face = "face_blink"; });
    s.key(54, [](ExPose& p) { p.face = "face_sick"; });
    return s.done();
}

// Piranhas on every limb: a frantic hopping dance, then a dazed wobble.
ExAnimation piranha() {
    Story s("piranha", 80);
    s.key(2, [](ExPose& p) { p.face = "face_shock"; });
    s.key(6, [](ExPose& p) {
        p.face = "face_ouch";
        p.armRight = 120;
        p.armLeft = -120;
    });
    // Nine hops, so the three faces come round three times. The arms keep 120 and -120 until the
    // key at 64.
    hops(s, 6, 60, 16, {"face_ouch", "face_cry", "face_grit"});
    s.key(64, [](ExPose& p) {
        p.face = "face_dizzy";
        armsDown(p);
    });
    sway(s, 64, 78, 3);
    return s.done();
}

// The stink: a hand on the nose, turning queasy green, bent double at the end.
ExAnimation rottenEgg() {
    Story s("rottenEgg", 50);
    s.key(4, [](ExPose& p) {
        p.face = "face_shock";
        p.neck = -6;
    });
    s.key(8, [](ExPose& p) {
        p.face = "face_sick";
        p.armRightImage = "arm_face";
    });
    s.key(14, [](ExPose& p) { p.skin = {220, 240, 190}; });
    s.key(20, [](ExPose& p) { p.waist = -6; });
    s.key(26, [](ExPose& p) {
        p.lean = -2;
        // The second and stronger green replaces the one from frame 14 in a single step, and the
        // skin keeps it to the end.
        p.skin = {195, 230, 165};
    });
    s.key(32, [](ExPose& p) {
        p.armLeftImage = "arm_bent";
        p.armLeft = -20;
    });
    s.key(38, [](ExPose& p) {
        p.face = "face_ouch";
        p.waist = -25;
        p.neck = -10;
        p.lean = 0;
        p.armRight = -10;
    });
    s.key(44, [](ExPose& p) {
        p.face = "face_sick";
        // The waist has gone from -6 through -25 to -30, and this bent pose is held until 50.
        p.waist = -30;
    });
    return s.done();
}

// Tear gas: rubbing the eyes, then crying and shivering with the arms pulled in.
ExAnimation tearGas() {
    Story s("tearGas", 72);
    s.key(4, [](ExPose& p) { p.face = "face_shock"; });
    s.key(8, [](ExPose& p) {
        p.face = "face_cry";
        p.armRightImage = "arm_face";
        p.armRight = 15;
    });
    s.key(14, [](ExPose& p) { p.armRight = 5; });
    s.key(18, [](ExPose& p) { p.armRight = 15; });
    s.key(24, [](ExPose& p) {
        p.armRightImage = p.armLeftImage = "arm_bent";
        p.armRight = -20;
        p.armLeft = 20;
        p.hipRight = -4;
        p.hipLeft = 4;
        p.waist = -4;
        p.neck = -6;
    });
    for (int f = 26, n = 0; f <= 68; f += 2, ++n) {
        s.key(f, [n](ExPose& p) {
            // The shiver changes side every two frames. Its last key, at 68, has n = 21 and leaves
            // shift.x at -1.5, which the key at 70 clears.
            p.shift.x = n % 2 ? -1.5 : 1.5;
            p.armRight = n % 2 ? -18 : -22;
            // Set once, at frame 26 + 2 * 3 = 32; the running pose carries the tint into the keys
            // after it.
            if (n == 3) p.skin = {215, 225, 255};
        });
    }
    s.key(70, [](ExPose& p) { p.shift.x = 0; });
    return s.done();
}

// The ugly potion: turning green bit by bit, a look of horror at the hands, a stagger.
ExAnimation uglyPotion() {
    Story s("uglyPotion", 70);
    s.key(4, [](ExPose& p) { p.face = "face_shock"; });
    s.key(8, [](ExPose& p) {
        p.armRightImage = "arm_bent";
        p.armRight = 20;
        p.neck = -10;
    });
    const Tint greens[] = {{235, 245, 220}, {200, 235, 180}, {165, 220, 140}, {140, 205, 115}};
    // The tints land at frames 10, 16, 22 and 28, ahead of the next key at 31. A fifth would land
    // at 34 and put the keys out of order.
    for (int i = 0; i < 4; ++i) s.key(10 + 6 * i, [&greens, i](ExPose& p) { p.skin = greens[i]; });
    s.key(31, [](ExPose& p) {
        p.face = "face_sick";
        p.neck = 0;
    });
    s.key(36, [](ExPose& p) {
        p.face = "face_shock";
        p.armRightImage = p.armLeftImage = "arm_face";
        p.armRight = p.armLeft = 0;
    });
    s.key(44, [](ExPose& p) { p.face = "face_cry"; });
    s.key(48, [](ExPose& p) {
        p.lean = -8;
        p.hipRight = 30;
        p.kneeRight = -30;
    });
    // Ends the stagger: the lean of -8 and the lifted right leg from frame 48 go back to 0 within
    // five frames.
    s.key(53, [](ExPose& p) {
        p.lean = 0;
        p.hipRight = p.kneeRight = 0;
    });
    s.key(60, [](ExPose& p) {
        p.face = "face_sick";
        armsDown(p);
    });
    return s.done();
}

}  // namespace

ExAnimation ExAnimations::idle() {
    return idleLoop();
}

const std::vector<std::string>& ExAnimations::weapons() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Each word here has a branch or a table entry in death(); a new word needs both.
    static const std::vector<std::string> words = {
        "angryCat",    "arrow",     "bomb",         "changeOfHeart",   "coffeeCup",
        "fartBomb",    "firearrow", "flamethrower", "itchyPowderBomb", "lightningBolt",
        "maceBalloon", "mudPie",    "piranha",      "rottenEgg",       "shark",
        "tearGas",     "uglyPotion"};
    return words;
}

std::vector<ExAnimation> ExAnimations::death(const std::string& weapon, ExGender gender) {
    // The one weapon with several outcomes: the miss comes first, then the three hits.
    if (weapon == "arrow") return {arrowMiss(), arrowHead(), arrowLeg(), arrowTorso()};
    if (weapon == "maceBalloon") return {maceBalloon(gender)};
    if (weapon == "firearrow" || weapon == "flamethrower") return {onFire(weapon)};
    // The table holds functions without arguments; the stories that need the gender or a name are
    // handled above it.
    static const std::map<std::string, ExAnimation (*)()> stories = {
        {"angryCat", angryCat},
        {"bomb", bomb},
        {"changeOfHeart", changeOfHeart},
        {"coffeeCup", coffeeCup},
        {"fartBomb", fartBomb},
        {"itchyPowderBomb", itchyPowderBomb},
        {"lightningBolt", lightningBolt},
        {"mudPie", mudPie},
        {"piranha", piranha},
        {"rottenEgg", rottenEgg},
        {"shark", shark},
        {"tearGas", tearGas},
        {"uglyPotion", uglyPotion}};
    auto it = stories.find(weapon);
    // An unknown word gives an empty list and no error, so a caller must check before taking an
    // element.
    if (it == stories.end()) return {};
    return {it->second()};
}

}  // namespace skel
