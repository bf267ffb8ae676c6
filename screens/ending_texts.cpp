// The lines the three endings type, one character at a time. Full-width
// characters only, so every character is one 12-pixel cell; a paragraph
// opens with its indent (one full-width space, two in the interlude).
#include "screens/story_texts.h"

// Ending 1: Fuji Palace has fallen and the war seems won.
const char* const WarEpilogueLines[WAR_EPILOGUE_LINES] = {
    "　フジ・パレスが落ち、連邦は降伏した。",
    "　国境の町テンロンから始まった長く苦しかった戦争も、",
    "ようやく終わりを迎えたのだ。",
    "　王都の広場には国中から大勢の人々が集まり、祝いの鐘",
    "の音が、夜が更けてもなお、高らかに鳴り響いた。",
    "　長い戦いを終えた戦車隊の兵たちも、今夜ばかりは砲を",
    "置き、家族や友と杯を交わしている。誰もが、この勝利で、",
    "全ての戦いが終わったのだと、心から信じていた。",
    "　だが、山奥の谷で教団はまだ生き延びていたのだ。",
    "　そして、一月の時が流れた……。",
};

// Ending 2: under the plateau the torture emperor shows what it is.
const char* const InterludeEndingLines[INTERLUDE_ENDING_LINES] = {
    "　　冥帝たちは倒れた。だが、台地の底で何かが動く。",
    "　　拷問冥帝が正体を現した。",
};

// Ending 3: peace.
const char* const FinalEpilogueLines[FINAL_EPILOGUE_LINES] = {
    "　拷問冥帝は滅びた。",
    "　拷問宇宙への門は永遠に閉ざされた。",
    "　連邦も教団も、そして冥帝たちも、全ては奴の手で操ら",
    "れていた影だったのだ。",
    "　主を失った機械兵は動きを止め、受験生は皆家へ帰った。",
    "　テンロンの町にも、リバールートの街道にも、再び人々",
    "の笑顔が戻った。",
    "　戦車兵たちも故郷へ帰っていく。",
    "　砲声の絶えた荒野にも、やがて若い草が芽吹き、花が咲",
    "くだろう。平和が訪れた。",
    "　ありがとう、そしてさようなら、勇敢な戦車兵たちよ。",
};
