#pragma once

// Where the two street tiles were left, kept for the whole run (never stored): the
// street reopens where the child left it. Made on first use, never freed.
class StreetPoint {
  public:
    static StreetPoint* sharedStreetPoint();

    // The street rolls in from here the first time in a run.
    void initPointFirstInGame();
    // The child's own house under the pet.
    void initPoint();

    float street1X = 0;
    float street1Y = 0;
    float street2X = 0;
    float street2Y = 0;

  private:
    // A street opened before the welcome screen chose a preset is still laid out.
    StreetPoint() { initPointFirstInGame(); }
};
