// The campaign's story: the briefing of every stage and the lines of the
// three endings, Shift-JIS.
#ifndef KELMARIS_SCREENS_STORY_TEXTS_H
#define KELMARIS_SCREENS_STORY_TEXTS_H

enum {
    BRIEFING_LINES_MAX = 9,
    WAR_EPILOGUE_LINES = 10,
    INTERLUDE_ENDING_LINES = 2,
    FINAL_EPILOGUE_LINES = 11,
};

struct BriefingStory {
    int LineCount;
    const char* Lines[BRIEFING_LINES_MAX];  // an empty line is ""
};

// By stage index.
extern const BriefingStory BriefingStories[13];

// Ending 1, 2 and 3, in typing order (blank lines are not in these lists).
extern const char* const WarEpilogueLines[WAR_EPILOGUE_LINES];
extern const char* const InterludeEndingLines[INTERLUDE_ENDING_LINES];
extern const char* const FinalEpilogueLines[FINAL_EPILOGUE_LINES];

#endif
