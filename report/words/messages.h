// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Every sentence and word the faces show, by name. Each language gives a text for every message
// (report/messages_<code>.cpp); report/words/catalogue.h looks them up. A text may hold places {0},
// {1}, ... that fill() replaces. The second column is the message's key where a face reads the
// catalogue as data (the page).

#include <cstddef>

namespace mus39 {

// clang-format off
#define MUS39_MESSAGES(X)                                                                         \
    /* The lances and the decisions. Mayor, Pequeña, Pares, Juego, Punto, mano and postre are   \
       the game's words in every language. */                                                    \
    X(kMayor, "mayor")                                                                           \
    X(kPequena, "pequena")                                                                       \
    X(kPares, "pares")                                                                           \
    X(kJuego, "juego")                                                                           \
    X(kPunto, "punto")                                                                           \
    X(kEsperar, "esperar")                                                                       \
    X(kApostar, "apostar")                                                                       \
    X(kMano, "mano")                                                                             \
    X(kPostre, "postre")                                                                         \
    X(kParesWord, "paresWord")             /* "pares" inside a sentence */                       \
    X(kJuegoWord, "juegoWord")             /* "juego" inside a sentence */                       \
    /* Who holds pares (or juego) in a situation: {0} is kParesWord or kJuegoWord. */            \
    X(kHoldersNone, "holdersNone")                                                               \
    X(kHoldersSecond, "holdersSecond")                                                           \
    X(kHoldersFirst, "holdersFirst")                                                             \
    X(kHoldersBoth, "holdersBoth")                                                               \
    /* Why the team cannot bet; the short forms fit a table column. */                           \
    X(kReasonNoPares, "reasonNoPares")                                                           \
    X(kReasonRivalsNoPares, "reasonRivalsNoPares")                                               \
    X(kReasonNoJuego, "reasonNoJuego")                                                           \
    X(kReasonRivalsNoJuego, "reasonRivalsNoJuego")                                               \
    X(kReasonShortRivalsNoPares, "reasonShortRivalsNoPares")                                     \
    X(kReasonShortRivalsNoJuego, "reasonShortRivalsNoJuego")                                     \
    /* Numbers. */                                                                               \
    X(kPercent, "percent")                 /* {0} a number: "98,0 %" */                          \
    X(kPoints, "points")                   /* {0} a number of percentage points */               \
    X(kUnder, "under")                     /* {0} the smallest figure shown: "menos de 0,1" */    \
    X(kOver, "over")                       /* {0} the largest below 100: "más de 99,9" */         \
    X(kNoValue, "noValue")                 /* a situation no rival deal reaches */               \
    X(kList2, "list2")                     /* "{0} y {1}" */                                     \
    X(kListMore, "listMore")               /* the separator before all but the last item */     \
    /* The trainer's verdicts. */                                                                \
    X(kVerdictBuena, "verdictBuena")                                                             \
    X(kVerdictDudosa, "verdictDudosa")                                                           \
    X(kVerdictMala, "verdictMala")                                                               \
    X(kVerdictMuyMala, "verdictMuyMala")                                                         \
    /* Refusals. */                                                                              \
    X(kErrNotAnInteger, "errNotAnInteger")                                                       \
    X(kErrWrongCardCount, "errWrongCardCount")                                                   \
    X(kErrIllegalValue, "errIllegalValue")                                                       \
    X(kErrTooManyOfValue, "errTooManyOfValue")                                                   \
    X(kErrScoreOutOfRange, "errScoreOutOfRange")                                                 \
    X(kErrCardNotInteger, "errCardNotInteger")                                                   \
    X(kErrScoreNotInteger, "errScoreNotInteger")                                                 \
    X(kErrAddress, "errAddress")           /* {0} what is wrong, {1} an example */               \
    X(kErrAddressEmpty, "errAddressEmpty")                                                       \
    X(kErrAddressParts, "errAddressParts")                                                       \
    X(kErrAddressCard, "errAddressCard")                                                         \
    X(kErrAddressReyes, "errAddressReyes") /* {0} the digits before "reyes" */                   \
    X(kErrAddressMatch, "errAddressMatch") /* {0} the digits after "a" */                        \
    X(kErrAddressScore, "errAddressScore")                                                       \
    X(kErrAddressPosition, "errAddressPosition")                                                 \
    X(kErrSeed, "errSeed")                                                                       \
    X(kErrInternal, "errInternal")                                                               \
    X(kQuoted, "quoted")                   /* a user's text inside a message */                  \
    /* Card words: one card ("sota"), several ("sotas"), by value. */                            \
    X(kCardOne1, "cardOne1") X(kCardMany1, "cardMany1")                                          \
    X(kCardOne4, "cardOne4") X(kCardMany4, "cardMany4")                                          \
    X(kCardOne5, "cardOne5") X(kCardMany5, "cardMany5")                                          \
    X(kCardOne6, "cardOne6") X(kCardMany6, "cardMany6")                                          \
    X(kCardOne7, "cardOne7") X(kCardMany7, "cardMany7")                                          \
    X(kCardOne10, "cardOne10") X(kCardMany10, "cardMany10")                                      \
    X(kCardOne11, "cardOne11") X(kCardMany11, "cardMany11")                                      \
    X(kCardOne12, "cardOne12") X(kCardMany12, "cardMany12")                                      \
    X(kCount2, "count2") X(kCount3, "count3") X(kCount4, "count4")                              \
    X(kCountOf, "countOf")                 /* "{0} {1}": "tres reyes" */                         \
    /* A dealt card: "rey de copas"; the suits keep their names. */                              \
    X(kRankAs, "rankAs") X(kRankSota, "rankSota") X(kRankCaballo, "rankCaballo")               \
    X(kRankRey, "rankRey")                                                                       \
    X(kCardName, "cardName")                                                                     \
    X(kDuplesSame, "duplesSame")                                                                 \
    X(kDuples, "duples")                                                                         \
    X(kMedias, "medias")                                                                         \
    X(kPair, "pair")                                                                             \
    X(kJuegoReal, "juegoReal")                                                                   \
    X(kPuntoOf, "puntoOf")                                                                       \
    /* The command's text. */                                                                    \
    X(kTxtPlayer, "txtPlayer")                                                                   \
    X(kTxtRivalScore, "txtRivalScore")                                                           \
    X(kTxtPosition, "txtPosition")                                                               \
    X(kTxtJuegoWhen, "txtJuegoWhen")                                                             \
    X(kTxtLegend, "txtLegend")                                                                   \
    X(kTxtPuntoNote, "txtPuntoNote")                                                             \
    X(kTxtScore, "txtScore")                                                                     \
    X(kTxtBest, "txtBest")                                                                       \
    X(kTxtBestByScore, "txtBestByScore")                                                         \
    X(kTxtRange, "txtRange")               /* "{0} {1}–{2}": decisions over scores */           \
    X(kTxtWhy, "txtWhy")                                                                         \
    X(kTxtOpeningBest, "txtOpeningBest")                                                         \
    X(kTxtOpeningOnly, "txtOpeningOnly")                                                         \
    X(kTxtOpeningTie, "txtOpeningTie")                                                           \
    X(kTxtParesHeading, "txtParesHeading")                                                       \
    X(kTxtJuegoHeading, "txtJuegoHeading")                                                       \
    X(kTxtSituation, "txtSituation")                                                             \
    X(kTxtNoDeal, "txtNoDeal")                                                                   \
    X(kTxtAhead, "txtAhead")                                                                     \
    X(kTxtTie, "txtTie")                                                                         \
    X(kTxtOnlyChoice, "txtOnlyChoice")                                                           \
    X(kTxtBeatsHeading, "txtBeatsHeading")                                                       \
    X(kTxtBeatsNothing, "txtBeatsNothing")                                                       \
    X(kTxtOthers, "txtOthers")                                                                   \
    /* The chart. */                                                                             \
    X(kChartTitle, "chartTitle")                                                                 \
    X(kChartPlayer, "chartPlayer")                                                               \
    X(kChartBestNote, "chartBestNote")                                                           \
    X(kChartXAxis, "chartXAxis")                                                                 \
    X(kChartYAxis, "chartYAxis")                                                                 \
    X(kChartNow, "chartNow")                                                                     \
    X(kChartLabel, "chartLabel")                                                                 \
    /* The window's tooltips and the page's notes on one value. */                               \
    X(kTipNoDeal, "tipNoDeal")                                                                   \
    X(kTipBehind, "tipBehind")                                                                   \
    X(kTipOnly, "tipOnly")                                                                       \
    X(kTipTie, "tipTie")                                                                         \
    X(kTipBest, "tipBest")                                                                       \
    X(kTipCannotBet, "tipCannotBet")                                                             \
    X(kTipOnlyWait, "tipOnlyWait")                                                               \
    X(kTipNoneBeats, "tipNoneBeats")                                                             \
    X(kTipBeatenBy, "tipBeatenBy")                                                               \
    X(kTipSituation, "tipSituation")                                                             \
    X(kTipJuegoSituation, "tipJuegoSituation")                                                   \
    X(kTipHolders, "tipHolders")           /* "NOSI: solo el segundo rival tiene pares" */       \
    X(kTipGroup, "tipGroup")               /* "tres reyes y caballo: 2,0 %" */                   \
    /* The page. */                                                                              \
    X(kPageBest, "pageBest")                                                                     \
    X(kPageTie, "pageTie")                                                                       \
    X(kPageMargin, "pageMargin")                                                                 \
    X(kPageNoDeal, "pageNoDeal")                                                                 \
    X(kPageOfferOnly, "pageOfferOnly")                                                           \
    X(kPageParesCaption, "pageParesCaption")                                                     \
    X(kPageJuegoCaption, "pageJuegoCaption")                                                     \
    X(kPageBetRowPunto, "pageBetRowPunto") /* a Juego table whose NONO column is the Punto */    \
    X(kPageLikelihood, "pageLikelihood")                                                         \
    X(kPageOthers, "pageOthers")                                                                 \
    X(kPageCalculating, "pageCalculating")                                                       \
    X(kPageBlockPares, "pageBlockPares")                                                         \
    X(kPageBlockJuego, "pageBlockJuego")                                                         \
    /* The trainer. */                                                                           \
    X(kTrDeal, "trDeal")                                                                         \
    X(kTrPlayer, "trPlayer")                                                                     \
    X(kTrRival, "trRival")                                                                       \
    X(kTrAskOpening, "trAskOpening")                                                             \
    X(kTrAskPares, "trAskPares")                                                                 \
    X(kTrAskJuego, "trAskJuego")                                                                 \
    X(kTrAskPunto, "trAskPunto")                                                                 \
    X(kTrSkipPares, "trSkipPares")                                                               \
    X(kTrSkipJuego, "trSkipJuego")                                                               \
    X(kTrYourPick, "trYourPick")                                                                 \
    X(kTrCost, "trCost")                                                                         \
    X(kTrTheBest, "trTheBest")                                                                   \
    X(kTrLessons, "trLessons")                                                                   \
    X(kTrLessonMayor, "trLessonMayor")                                                           \
    X(kTrLessonPequena, "trLessonPequena")                                                       \
    X(kTrLessonPares, "trLessonPares")                                                           \
    X(kTrLessonJuego, "trLessonJuego")                                                           \
    X(kTrStageOpening, "trStageOpening")                                                         \
    X(kTrRounds, "trRounds")                                                                     \
    X(kTrPicks, "trPicks")                                                                       \
    X(kTrMeanCost, "trMeanCost")                                                                 \
    X(kTrStreak, "trStreak")                                                                     \
    X(kTrNoneYet, "trNoneYet")                                                                   \
    X(kTrWorstEntry, "trWorstEntry")                                                             \
    X(kTrClearConfirm, "trClearConfirm")                                                          \
    /* The atlas: its printable sheet and its command. */                                         \
    /* The page's markup's title and how-to, of the match to 40 only: the sheet's own are the */ \
    /* two after them, which name the match's scores. */                                          \
    X(kAtlasSheetTitle, "atlasSheetTitle")                                                        \
    X(kAtlasSheetHowTo, "atlasSheetHowTo")                                                        \
    X(kAtlasSheetTitleAt, "atlasSheetTitleAt") /* {0} our score, one short of the match */        \
    X(kAtlasSheetHowToAt, "atlasSheetHowToAt") /* {0} the score with no waiting, {1} the last */  \
    X(kAtlasSheetSituation, "atlasSheetSituation") /* {0} position, {1} seat, {2} our score */   \
    X(kAtlasSheetCards, "atlasSheetCards")  /* the card letters and the marks: 8 reyes */         \
    X(kAtlasSheetCardsFour, "atlasSheetCardsFour") /* the same with 4 reyes */                    \
    X(kAtlasCardLetters, "atlasCardLetters") /* a letter per value of either deck, 1 up to 12 */  \
    X(kAtlasMarkPares, "atlasMarkPares")                                                          \
    X(kAtlasMarkMedias, "atlasMarkMedias")                                                        \
    X(kAtlasMarkDuples, "atlasMarkDuples")                                                        \
    X(kAtlasMarkJuego, "atlasMarkJuego")                                                          \
    X(kAtlasMark31, "atlasMark31")                                                                \
    X(kAtlasSheetGroup, "atlasSheetGroup")  /* {0} reyes, {1} ases */                             \
    X(kAtlasSheetGroupMore, "atlasSheetGroupMore") /* a group carried over to the next column */  \
    X(kAtlasSheetOrder, "atlasSheetOrder")                                                        \
    X(kAtlasSheetMargin, "atlasSheetMargin")                                                      \
    X(kAtlasShadeBelow, "atlasShadeBelow")  /* {0} a number of points */                          \
    X(kAtlasShadeRange, "atlasShadeRange")                                                        \
    X(kAtlasShadeFrom, "atlasShadeFrom")                                                          \
    X(kAtlasSheetTie, "atlasSheetTie")                                                            \
    X(kAtlasSheetNoChoice, "atlasSheetNoChoice") /* {0} the last score */                         \
    X(kAtlasErrNoTarget, "atlasErrNoTarget")                                                      \
    X(kAtlasErrBothTargets, "atlasErrBothTargets")                                                \
    X(kAtlasErrFormat, "atlasErrFormat")                                                          \
    X(kErrJobs, "errJobs")                 /* {0} what was given, {1} the most threads */        \
    X(kAtlasErrChartNeeds, "atlasErrChartNeeds")                                                  \
    X(kAtlasErrPosition, "atlasErrPosition")                                                      \
    X(kAtlasErrSeat, "atlasErrSeat")                                                              \
    X(kAtlasErrOnlyWith, "atlasErrOnlyWith") /* {0} an option, {1} the option it goes with */     \
    X(kErrCannotWrite, "errCannotWrite") /* {0} the option, {1} the path, {2} why */    \
    X(kErrLang, "errLang")                                                              \
    X(kReasonFolder, "reasonFolder")                                                    \
    X(kReasonNotAFile, "reasonNotAFile")                                                \
    X(kAtlasInterrupted, "atlasInterrupted")                                                      \
    /* A long run's progress: {0} the command, {1} done of {2}, {3} what it counts, {4} a         \
       percentage, {5} a second, {6} the time left; after the bar, {0} %, {1} a second, {2} what  \
       it counts, {3} left. */                                                                   \
    X(kProgressLine, "progressLine")                                                             \
    X(kProgressBar, "progressBar")                                                               \
    X(kCountedCases, "countedCases")       /* the atlas's cases */                              \
    X(kCountedHands, "countedHands")       /* the table's first hands, their deals analysed */  \
    X(kCountedEntries, "countedEntries")   /* the table's entries derived */                    \
    X(kAtlasDone, "atlasDone")              /* {0} cases, {1} seconds, {2} the file */           \
    /* The page. */                                                                              \
    X(kCount5, "count5") X(kCount6, "count6") X(kCount7, "count7") X(kCount8, "count8")          \
    X(kPageMissingCard, "pageMissingCard")                                                       \
    X(kPageMissingPosition, "pageMissingPosition")                                               \
    X(kPageScoreRange, "pageScoreRange")   /* the score box's own error */                       \
    X(kPageUpdateNotice, "pageUpdateNotice")                                                     \
    X(kPageUpdateButton, "pageUpdateButton")                                                     \
    X(kPageDocTitle, "pageDocTitle")                                                             \
    X(kPageDocRequest, "pageDocRequest")   /* the title naming a request */                      \
    X(kPageDescription, "pageDescription")                                                       \
    X(kPageIntro, "pageIntro")                                                                   \
    X(kPageSections, "pageSections")                                                             \
    X(kPageToAnalysis, "pageToAnalysis")                                                         \
    X(kPageToTrainer, "pageToTrainer")                                                           \
    X(kPageLanguage, "pageLanguage")                                                             \
    X(kPageCardSlot, "pageCardSlot")                                                             \
    X(kPageCard1, "pageCard1") X(kPageCard4, "pageCard4") X(kPageCard5, "pageCard5")             \
    X(kPageCard6, "pageCard6") X(kPageCard7, "pageCard7") X(kPageCard10, "pageCard10")           \
    X(kPageCard11, "pageCard11") X(kPageCard12, "pageCard12")                                    \
    X(kPageCardUnread, "pageCardUnread")   /* a slot a refused link left unread */               \
    X(kPageRivalScore, "pageRivalScore")                                                         \
    X(kPageScoreHelp, "pageScoreHelp")   /* {0} the rivals' highest score */                       \
    X(kPagePosition, "pagePosition")                                                             \
    X(kPageManoLabel, "pageManoLabel")                                                           \
    X(kPagePostreLabel, "pagePostreLabel")                                                       \
    X(kPageLoading, "pageLoading")                                                               \
    X(kPageLoadingAsked, "pageLoadingAsked") /* the address quoted while the module loads */      \
    X(kPageLoadFailed, "pageLoadFailed")                                                         \
    X(kPageAnswerHeading, "pageAnswerHeading")                                                   \
    X(kPageExact, "pageExact")                                                                   \
    X(kPageShare, "pageShare")                                                                   \
    X(kPageShared, "pageShared")                                                                 \
    X(kPageCopyThis, "pageCopyThis")                                                             \
    X(kPageOr, "pageOr")                   /* "{0} o {1}": the last of a list of choices */      \
    X(kPageOpeningTitle, "pageOpeningTitle")                                                     \
    X(kPageParesTitle, "pageParesTitle")                                                         \
    X(kPageParesHelp, "pageParesHelp")                                                           \
    X(kPageJuegoTitle, "pageJuegoTitle")                                                         \
    X(kPageJuegoHelp, "pageJuegoHelp")                                                           \
    X(kPageWhyTitle, "pageWhyTitle")                                                             \
    X(kPageChartTitle, "pageChartTitle")                                                         \
    X(kPageFooter, "pageFooter")                                                                 \
    X(kPageSituation, "pageSituation")                                                           \
    X(kPagePointsLong, "pagePointsLong")   /* the first margin on the page, unit in full */      \
    X(kPageAnswerBest, "pageAnswerBest")                                                         \
    X(kPageAnswerTie, "pageAnswerTie")                                                           \
    X(kPageAnswerOnly, "pageAnswerOnly")                                                         \
    X(kPageAnswerWhy, "pageAnswerWhy")                                                           \
    X(kPageAnswerWhyNone, "pageAnswerWhyNone")                                                   \
    X(kPagePlanPares, "pagePlanPares")                                                           \
    X(kPagePlanJuego, "pagePlanJuego")                                                           \
    X(kPagePlanItem, "pagePlanItem")                                                             \
    X(kPagePlanTie, "pagePlanTie")                                                               \
    X(kPagePlanNoBet, "pagePlanNoBet")                                                           \
    X(kPagePlanSeparator, "pagePlanSeparator")                                                   \
    X(kPagePlanNotReached, "pagePlanNotReached")                                                 \
    X(kPagePlanAlways, "pagePlanAlways")                                                         \
    X(kPagePlanAlwaysBet, "pagePlanAlwaysBet") /* the same where some situations have no bet */  \
    X(kChartSame, "chartSame")             /* a line that lies on another all along */           \
    X(kTrHelp, "trHelp")                                                                         \
    X(kTrThresholds, "trThresholds")                                                             \
    X(kTrSettings, "trSettings")                                                                 \
    X(kTrScoreFrom, "trScoreFrom")                                                               \
    X(kTrScoreTo, "trScoreTo")                                                                   \
    X(kTrRandom, "trRandom")                                                                     \
    X(kTrSeriesSize, "trSeriesSize")                                                             \
    X(kTrSettingsNote, "trSettingsNote")                                                         \
    X(kTrSettingsNone, "trSettingsNone")                                                         \
    X(kTrNext, "trNext")                                                                         \
    X(kTrNewSeries, "trNewSeries")                                                               \
    X(kTrRevealTitle, "trRevealTitle")                                                           \
    X(kTrOutcomeTitle, "trOutcomeTitle")                                                         \
    X(kTrOutcomeWins, "trOutcomeWins")     /* "Mayor: gana Rival 1, con dos reyes..." */         \
    X(kTrOutcomeNobody, "trOutcomeNobody")                                                       \
    X(kTrRecordTitle, "trRecordTitle")                                                           \
    X(kTrWorstTitle, "trWorstTitle")                                                             \
    X(kTrWorstAnalysis, "trWorstAnalysis")                                                       \
    X(kTrClear, "trClear")                                                                       \
    X(kTrBestStreak, "trBestStreak")                                                             \
    X(kTrSeriesProgress, "trSeriesProgress")                                                     \
    X(kTrSummaryTitle, "trSummaryTitle")                                                         \
    X(kTrSummaryStage, "trSummaryStage")                                                         \
    X(kTrSummaryAll, "trSummaryAll")                                                             \
    X(kTrShowExact, "trShowExact")                                                               \
    /* The own-hand analysis: the partner's signs, its refusals, the command's and the page's    \
       texts, and the trainer's table mode. */                                                   \
    X(kSignMeaningReyes, "signMeaningReyes") /* {0} the count */                                 \
    X(kSignMeaningAses, "signMeaningAses")                                                       \
    X(kSignMeaningPares, "signMeaningPares")                                                     \
    X(kSignMeaningMedias, "signMeaningMedias")                                                   \
    X(kSignMeaningDuples, "signMeaningDuples")                                                   \
    X(kSignMeaningJuego, "signMeaningJuego")                                                     \
    X(kSignMeaning31, "signMeaning31")                                                           \
    X(kSignMeaningCiego, "signMeaningCiego")                                                     \
    X(kSignMeaning30, "signMeaning30")                                                           \
    X(kSignMeaning29, "signMeaning29")                                                           \
    X(kSaidReyes0, "saidReyes0")                                                                 \
    X(kSaidReyes1, "saidReyes1")                                                                 \
    X(kSaidAses0, "saidAses0")                                                                   \
    X(kSaidAses1, "saidAses1")                                                                   \
    X(kSaidPares, "saidPares")                                                                   \
    X(kSaidMedias, "saidMedias")                                                                 \
    X(kSaidDuples, "saidDuples")                                                                 \
    X(kSaidJuego, "saidJuego")                                                                   \
    X(kSaid31, "said31")                                                                         \
    X(kSaid30, "said30")                                                                         \
    X(kSaid29, "said29")                                                                         \
    X(kSaidCiego, "saidCiego")                                                                   \
    X(kSaidNot, "saidNot")                                                                       \
    X(kRivalSignsLine, "rivalSignsLine")                                                         \
    X(kRivalSignsOf, "rivalSignsOf")                                                             \
    X(kRivalWho, "rivalWho")                                                                     \
    X(kRivalIsMano, "rivalIsMano")                                                               \
    X(kRivalIsPostre, "rivalIsPostre")                                                           \
    X(kRivalSpeaksSecond, "rivalSpeaksSecond")                                                   \
    X(kRivalSpeaksThird, "rivalSpeaksThird")                                                     \
    X(kRivalLeft, "rivalLeft")                                                                   \
    X(kRivalRight, "rivalRight")                                                                 \
    X(kPageRivalSigns, "pageRivalSigns")                                                         \
    X(kPageRivalSignsHelp, "pageRivalSignsHelp")                                                 \
    X(kErrSignRival, "errSignRival")                                                             \
    X(kSignWithMeaning, "signWithMeaning") /* "duples (dos parejas...)" */                       \
    X(kSignExcluded, "signExcluded")       /* {0} a sign with its meaning */                     \
    X(kSignNone, "signNone")                                                                     \
    X(kSignYes, "signYes")                                                                       \
    X(kSignNo, "signNo")                                                                         \
    X(kSignDontKnow, "signDontKnow")                                                             \
    X(kSignAccepted, "signAccepted")                                                             \
    X(kErrSign, "errSign")                 /* {0} what is wrong, {1} kSignAccepted */            \
    X(kErrSignEmpty, "errSignEmpty")                                                             \
    X(kErrSignUnknown, "errSignUnknown")                                                         \
    X(kErrSignMissingCount, "errSignMissingCount")                                               \
    X(kErrSignCountNotNumber, "errSignCountNotNumber")                                           \
    X(kErrSignCountOutOfRange, "errSignCountOutOfRange")                                         \
    X(kErrSignUnexpectedCount, "errSignUnexpectedCount")                                         \
    X(kErrSignExcludedNotValid, "errSignExcludedNotValid")                                       \
    X(kErrOwnCardCount, "errOwnCardCount")                                                       \
    X(kErrOwnCardNotInteger, "errOwnCardNotInteger")                                             \
    X(kErrOwnIllegalValue, "errOwnIllegalValue")                                                 \
    X(kErrSeat, "errSeat")                                                                       \
    X(kErrNoPartnerHand, "errNoPartnerHand")                                                     \
    X(kErrSeatRequired, "errSeatRequired")                                                       \
    X(kErrOneHandOnly, "errOneHandOnly")                                                         \
    X(kErrTwoHandsOnly, "errTwoHandsOnly")                                                       \
    X(kErrPosition, "errPosition")                                                               \
    X(kErrPositionOrBoth, "errPositionOrBoth")                                                   \
    X(kErrFormat, "errFormat")                                                                   \
    X(kErrNoCommand, "errNoCommand")                                                             \
    X(kErrNotACommand, "errNotACommand")                                                         \
    X(kErrOwnAddress, "errOwnAddress")     /* {0} what is wrong, {1} an example */               \
    X(kErrOwnAddressPrefix, "errOwnAddressPrefix")                                               \
    X(kErrOwnAddressParts, "errOwnAddressParts")                                                 \
    X(kErrOwnAddressCard, "errOwnAddressCard")                                                   \
    X(kErrOwnAddressSeat, "errOwnAddressSeat")                                                   \
    X(kErrSheetAddress, "errSheetAddress")                                                       \
    X(kErrSheetHand, "errSheetHand")       /* {0} what is wrong, {1} the values accepted */      \
    X(kErrSheetHandCount, "errSheetHandCount")                                                   \
    X(kErrSheetHandValue, "errSheetHandValue")                                                   \
    X(kErrSheetHandCard, "errSheetHandCard")                                                     \
    X(kErrPartnerSignHere, "errPartnerSignHere")                                                 \
    X(kErrNoRivalDeal, "errNoRivalDeal")                                                         \
    X(kErrWrongView, "errWrongView")                                                             \
    X(kOhMyCards, "ohMyCards")                                                                   \
    X(kOhSeat, "ohSeat")                                                                         \
    X(kOhSigns, "ohSigns")                                                                       \
    X(kOhPartnerHands, "ohPartnerHands")                                                         \
    X(kOhParesYes, "ohParesYes")                                                                 \
    X(kOhParesNo, "ohParesNo")                                                                   \
    X(kOhJuegoYes, "ohJuegoYes")                                                                 \
    X(kOhJuegoNo, "ohJuegoNo")                                                                   \
    X(kOhParesTable, "ohParesTable")                                                             \
    X(kOhJuegoTable, "ohJuegoTable")                                                             \
    X(kOhNoPartnerHand, "ohNoPartnerHand")                                                       \
    X(kOhWorth, "ohWorth")                 /* {0} points, {1} and {2} shares */                  \
    X(kOhWorthEsperar, "ohWorthEsperar")                                                         \
    X(kTbSeat, "tbSeat")                                                                         \
    X(kTbConvention, "tbConvention")                                                             \
    X(kTbSigns, "tbSigns")                                                                       \
    X(kTbCaught, "tbCaught")                                                                     \
    X(kTbCaughtSetting, "tbCaughtSetting")                                                       \
    X(kTbNoSigns, "tbNoSigns")                                                                   \
    X(kTbKnown, "tbKnown")                                                                       \
    X(kTbAskPares, "tbAskPares")                                                                 \
    X(kTbAskJuego, "tbAskJuego")                                                                 \
    X(kTbReveal, "tbReveal")                                                                     \
    X(kTbTwoHand, "tbTwoHand")                                                                   \
    X(kTbTwoHandStage, "tbTwoHandStage")                                                         \
    /* The page's own-hand view, its table mode and its cheat sheet. */                         \
    X(kPageToOwnHand, "pageToOwnHand")                                                           \
    X(kPageToAtlas, "pageToAtlas")                                                               \
    X(kPageWorking, "pageWorking")                                                               \
    X(kPageOwnHandLink, "pageOwnHandLink")                                                       \
    X(kOhHelp, "ohHelp")                                                                         \
    X(kOhFormCards, "ohFormCards")                                                               \
    X(kOhCardSlot, "ohCardSlot")                                                                 \
    X(kOhSeatLegend, "ohSeatLegend")                                                             \
    X(kOhSeatFirst, "ohSeatFirst")                                                               \
    X(kOhSeatSecond, "ohSeatSecond")                                                             \
    X(kOhSignsLegend, "ohSignsLegend")                                                           \
    X(kOhWorthTitle, "ohWorthTitle")                                                             \
    X(kOhTwoHandLink, "ohTwoHandLink")                                                           \
    X(kTrModeTable, "trModeTable")                                                               \
    X(kAtlasLoading, "atlasLoading")                                                             \
    X(kAtlasLoadFailed, "atlasLoadFailed")                                                       \
    X(kAtlasCellLabel, "atlasCellLabel")                                                         \
    X(kAtlasCellHelp, "atlasCellHelp")                                                           \
    /* The lances as table talk: what a player says at each decision. {0} and {1} are the lance   \
       words, kMayorWord and kPequenaWord; the nouns go after "más que". */                        \
    X(kMayorWord, "mayorWord")             /* "mayor" inside a sentence */                       \
    X(kPequenaWord, "pequenaWord")         /* "pequeña" inside a sentence */                     \
    X(kTalkMayor, "talkMayor")                                                                   \
    X(kTalkEsperar, "talkEsperar")                                                               \
    X(kTalkPequena, "talkPequena")                                                               \
    X(kTalkMayorNoun, "talkMayorNoun")                                                           \
    X(kTalkEsperarNoun, "talkEsperarNoun")                                                       \
    X(kTalkPequenaNoun, "talkPequenaNoun")                                                       \
    X(kTalkBest, "talkBest")               /* {0} the talk, {1} chance, {2} margin, {3} a noun */ \
    X(kTalkOnly, "talkOnly")                                                                     \
    X(kTalkTie, "talkTie")                 /* {0} the nouns, {1} the chance */                   \
    X(kTalkBetOdds, "talkBetOdds")         /* {0} lance, {1} won, {2} lost, {3} hand, {4} share */ \
    X(kTalkBetAlways, "talkBetAlways")                                                           \
    /* When the rivals hold pares or juego ({0}), by the situations a plan groups: bit p for the  \
       situation p (NONO 1, NOSI 2, SINO 4, SISI 8). */                                          \
    X(kTalkIf1, "talkIf1") X(kTalkIf2, "talkIf2") X(kTalkIf3, "talkIf3")                        \
    X(kTalkIf4, "talkIf4") X(kTalkIf5, "talkIf5") X(kTalkIf6, "talkIf6")                        \
    X(kTalkIf7, "talkIf7") X(kTalkIf8, "talkIf8") X(kTalkIf9, "talkIf9")                        \
    X(kTalkIf10, "talkIf10") X(kTalkIf11, "talkIf11") X(kTalkIf12, "talkIf12")                  \
    X(kTalkIf13, "talkIf13") X(kTalkIf14, "talkIf14") X(kTalkIf15, "talkIf15")                  \
    X(kTalkVerbBet, "talkVerbBet")                                                               \
    X(kTalkVerbPass, "talkVerbPass")                                                             \
    X(kTalkVerbEither, "talkVerbEither")                                                         \
    X(kTalkVerbDepends, "talkVerbDepends")                                                       \
    X(kTalkItem, "talkItem")               /* {0} a verb, {1} when */                            \
    X(kTalkPunto, "talkPunto")             /* {0} a verb */                                      \
    X(kTalkNoBet, "talkNoBet")             /* {0} why */                                         \
    X(kTalkPlanPares, "talkPlanPares")                                                           \
    X(kTalkPlanJuego, "talkPlanJuego")                                                           \
    X(kTalkPlanParesWith, "talkPlanParesWith") /* {0} what the partner declares, {1} the plan */ \
    X(kTalkPlanJuegoWith, "talkPlanJuegoWith")                                                   \
    X(kTalkJuegoNotReached, "talkJuegoNotReached")                                               \
    X(kTalkPartnerNoPares, "talkPartnerNoPares")                                                 \
    X(kTalkPartnerPares, "talkPartnerPares")                                                     \
    X(kTalkPartnerNeither, "talkPartnerNeither")                                                 \
    X(kTalkPartnerJuegoOnly, "talkPartnerJuegoOnly")                                             \
    X(kTalkPartnerParesOnly, "talkPartnerParesOnly")                                             \
    X(kTalkPartnerBoth, "talkPartnerBoth")                                                       \
    X(kTalkPartnerJuego, "talkPartnerJuego")                                                     \
    X(kTalkPartnerNoJuego, "talkPartnerNoJuego")                                                 \
    /* The page: the names of the lances, the seat, the Chuleta on a phone, table mode's links. */ \
    X(kPageLanceNames, "pageLanceNames")                                                         \
    X(kPageNamesMayor, "pageNamesMayor")                                                         \
    X(kPageNamesGrande, "pageNamesGrande")                                                       \
    X(kOhSeatHelp, "ohSeatHelp")                                                                 \
    X(kOhSeatOption, "ohSeatOption")       /* {0} the seat, {1} where it speaks */               \
    X(kSeatIsMano, "seatIsMano")                                                                 \
    X(kSeatSpeaksSecond, "seatSpeaksSecond")                                                     \
    X(kSeatSpeaksThird, "seatSpeaksThird")                                                       \
    X(kSeatIsPostre, "seatIsPostre")                                                             \
    X(kAtlasFindTitle, "atlasFindTitle")                                                         \
    X(kAtlasFindHelp, "atlasFindHelp")                                                           \
    X(kAtlasRowTitle, "atlasRowTitle")     /* {0} the hand's words */                            \
    X(kAtlasScoresRange, "atlasScoresRange") /* {0} to {1}: rivals' scores */                    \
    X(kAtlasScoresOne, "atlasScoresOne")                                                         \
    X(kAtlasWholeSheet, "atlasWholeSheet")                                                       \
    X(kAtlasLoadFailedWhy, "atlasLoadFailedWhy") /* {0} why */                                   \
    X(kAtlasFailNetwork, "atlasFailNetwork")                                                     \
    X(kAtlasFailStatus, "atlasFailStatus") /* {0} the server's status */                         \
    X(kAtlasFailData, "atlasFailData")                                                           \
    X(kAtlasRetry, "atlasRetry")                                                                 \
    X(kTrLinkTwoHands, "trLinkTwoHands")                                                         \
    X(kTrLinkOwnHand, "trLinkOwnHand")                                                           \
    X(kTrLinksTitle, "trLinksTitle")                                                             \
    X(kPageDocOwnHand, "pageDocOwnHand")   /* the title naming an own-hand request */ \
    X(kPageSheetMargin, "pageSheetMargin") /* the page's legend; the printed one is shorter */ \
    /* The rules: the deck and the match. */                                                    \
    X(kRulesReyes, "rulesReyes")           /* {0} 8 or 4 */                                      \
    X(kRulesEightMeaning, "rulesEightMeaning")                                                   \
    X(kRulesFourMeaning, "rulesFourMeaning")                                                     \
    X(kRulesTo, "rulesTo")                 /* {0} 40, 35 or 30 */                                \
    X(kRulesLine, "rulesLine")             /* {0} the deck, {1} the match */                     \
    X(kDeckHoldsEight, "deckHoldsEight")                                                         \
    X(kDeckHoldsFour, "deckHoldsFour")                                                           \
    X(kTwoAndThreeHint, "twoAndThreeHint") /* after the accepted values, with 8 reyes */         \
    X(kErrReyes, "errReyes")               /* {0} what was given */                              \
    X(kErrMatch, "errMatch")               /* {0} what was given */                              \
    X(kCardOne2, "cardOne2") X(kCardMany2, "cardMany2")                                          \
    X(kCardOne3, "cardOne3") X(kCardMany3, "cardMany3")                                          \
    X(kPageCard2, "pageCard2") X(kPageCard3, "pageCard3")                                        \
    X(kPageCardAs, "pageCardAs") X(kPageCardRey, "pageCardRey") /* with 4 reyes */ \
    X(kPageAskedRules, "pageAskedRules") /* {0} the request, {1} the deck, {2} the match */ \
    X(kPageRules, "pageRules") /* the page's setting of the rules */ \
    X(kPageRulesDeck, "pageRulesDeck") \
    X(kPageRulesMatch, "pageRulesMatch") \
    X(kSaidNotReyes0, "saidNotReyes0") \
    X(kSaidNotAses0, "saidNotAses0") \
    X(kPageGroupShare, "pageGroupShare") \
    X(kOhJuegoCaption, "ohJuegoCaption") \
    X(kPageJuegoValues, "pageJuegoValues") \
    X(kPageDocTitleOf, "pageDocTitleOf") \
    X(kPageOptionGap, "pageOptionGap") \
    X(kPageOptionsLabel, "pageOptionsLabel") \
    X(kPageMarginUnder, "pageMarginUnder") \
    X(kPageChangeRequest, "pageChangeRequest") \
    X(kTrResultCount, "trResultCount") \
    X(kTrBetChoice, "trBetChoice") \
    X(kTbRevealTitle, "tbRevealTitle") \
    X(kTrCoachTitle, "trCoachTitle") \
    X(kTrCoachHelp, "trCoachHelp") \
    X(kTrCoachOverall, "trCoachOverall") \
    X(kTrCoachNone, "trCoachNone") \
    X(kTrCoachPerMille, "trCoachPerMille") \
    X(kTrCoachHeadRate, "trCoachHeadRate") \
    X(kTrCoachHeadLevel, "trCoachHeadLevel") \
    X(kTrCoachByStage, "trCoachByStage") \
    X(kTrCoachByScore, "trCoachByScore") \
    X(kTrCoachByPosition, "trCoachByPosition") \
    X(kTrCoachScoreBand, "trCoachScoreBand") \
    X(kTrCoachScale, "trCoachScale") \
    X(kTrLevel0, "trLevel0") \
    X(kTrLevel1, "trLevel1") \
    X(kTrLevel2, "trLevel2") \
    X(kTrLevel3, "trLevel3") \
    X(kTrLevel4, "trLevel4") \
    X(kTrReviewTitle, "trReviewTitle") \
    X(kTrReviewHelp, "trReviewHelp") \
    X(kTrReviewPending, "trReviewPending") \
    X(kTrReviewDeals, "trReviewDeals") \
    X(kTrReviewPicks, "trReviewPicks") \
    X(kTrReviewRight, "trReviewRight") \
    X(kTrReviewNext, "trReviewNext") \
    X(kTrReviewEntry, "trReviewEntry") \
    X(kTrReplayNote, "trReplayNote") \
    X(kTrResultWon, "trResultWon") \
    X(kTrResultLost, "trResultLost") \
    /* The match-win table: `mus39 table`. */                                                    \
    X(kYes, "yes")                                                                               \
    X(kNo, "no")                                                                                 \
    X(kTableTitle, "tableTitle")           /* {0} the deck, {1} the match */                     \
    X(kTableMeaning, "tableMeaning")       /* {0} the match's points */                          \
    X(kTableFixedPoint, "tableFixedPoint") /* {0} the rivals' highest score */                   \
    X(kTableAppliedOnce, "tableAppliedOnce")                                                     \
    X(kTableColumn, "tableColumn")         /* {0} mano or postre */                              \
    X(kTableBuiltIn, "tableBuiltIn")                                                             \
    X(kTableDerived, "tableDerived")                                                             \
    X(kTableDerivedOnce, "tableDerivedOnce")                                                     \
    X(kTableDifference, "tableDifference")                                                       \
    X(kTableSameFloat, "tableSameFloat")                                                         \
    X(kTableAllSame, "tableAllSame")       /* {0} the entries */                                 \
    /* {0} entries departing of {1}, {2} the column, {3} the score, {4} the difference */        \
    X(kTableDeparting, "tableDeparting")                                                         \
    X(kTableChartTitle, "tableChartTitle")                                                       \
    X(kTableChartSeries, "tableChartSeries") /* {0} mano or postre, {1} the table */             \
    X(kTableChartBuiltIn, "tableChartBuiltIn")                                                   \
    X(kTableChartDerived, "tableChartDerived")                                                   \
    X(kTableChartDerivedOnce, "tableChartDerivedOnce")                                           \
    X(kTableChartDifference, "tableChartDifference")                                             \
    X(kTableChartRing, "tableChartRing")
// clang-format on

enum class Msg : std::size_t {
// Keeps the name of each entry and drops its key, so the list above becomes plain enumerators.
// None is given a value, so they count up from 0 in list order: kMayor is 0, kPequena 1, kPares 2.
// An entry added in the middle shifts the number of every later one, so a number is only good for
// the list it was built with; the key is the name that does not move. Two entries with the same
// name fail to compile here, while a repeated key goes unnoticed, since this expansion ignores it.
#define MUS39_MESSAGE_ENUM(name, key) name,
    // The whole list expands here as one logical line, because each of its lines but the last ends
    // in a backslash. An entry added at the end needs a backslash on the line before it, or it
    // falls outside the macro. Notes inside the list have to be block comments: lines are joined
    // before comments are removed, so a double slash would swallow every entry after it. The comma
    // left after the last enumerator is allowed.
    MUS39_MESSAGES(MUS39_MESSAGE_ENUM)
#undef MUS39_MESSAGE_ENUM
};

// Expands the same list a second time, each entry now adding +1, so the initializer reads 0 +1 +1
// and so on up to the semicolon after the #undef. A list of three entries would give 3, with
// enumerators 0, 1 and 2. The count thus follows the list without being edited by hand, and every
// Msg value, converted to std::size_t, is below it: the last entry, kTableChartRing, is
// kMessageCount - 1. That holds only while no enumerator is given a value of its own. As a
// constant expression it can size an array with one slot per message.
inline constexpr std::size_t kMessageCount = 0
#define MUS39_MESSAGE_COUNT(name, key) +1
    MUS39_MESSAGES(MUS39_MESSAGE_COUNT)
#undef MUS39_MESSAGE_COUNT
    ;

// The key of a message, as the page reads the catalogue: "reasonNoPares".
const char* messageKey(Msg message);

}  // namespace mus39
