#pragma once

#include "sound/Signal.h"

namespace content::sound {

// Effect recipes. Each takes a variant number that shifts its pitch or its random details, so
// several sounds of one kind stay apart; the result is peak-normalised by the caller.

// Buttons and menus.
Signal click(int variant);
Signal closeBlip(int variant);
Signal popupChime(int variant);
Signal pick(int variant);
Signal pop(int variant);
Signal shutter(int variant);
Signal swish(int variant);
Signal backSwoosh(int variant);
Signal putDown(int variant);
Signal welcomeJingle(int variant);

// Magic, bells and celebrations.
Signal sparkle(int variant);
Signal magicWand(int variant);
Signal fireworks(int variant);
Signal fanfare(int variant);
Signal bellDing(int variant);
Signal sleighBells(int variant);
Signal snowShimmer(int variant);
Signal magicPoof(int variant);
Signal enterChime(int variant);

// Toys and balloons.
Signal balloonInflate(int variant);
Signal balloonPop(int variant);
Signal balloonRelease(int variant);
Signal rubberSqueak(int variant);
Signal boing(int variant);
Signal carVroom(int variant);
Signal horseClipClop(int variant);
Signal musicBoxTune(int variant);
Signal xylophoneRun(int variant);
Signal squeakyToy(int variant);
Signal whirl(int variant);

// Around the house: doors, tools, cleaning, food.
Signal doorOpen(int variant);
Signal hammerKnock(int variant);
Signal crowbarCreak(int variant);
Signal woodClatter(int variant);
Signal thump(int variant);
Signal trashClunk(int variant);
Signal wipe(int variant);
Signal lather(int variant);
Signal hairDryerLoop(int variant);
Signal suck(int variant);
Signal scribble(int variant);
Signal glassClink(int variant);
Signal slideSwish(int variant);
Signal gulp(int variant);
Signal crunch(int variant);

// Outdoors: wind, water, leaves, snow. The loops end where they begin.
Signal windLoop(int variant);
Signal waterLoop(int variant);
Signal leafRustle(int variant);
Signal snowCrunch(int variant);
Signal fallWhoosh(int variant);

}  // namespace content::sound
