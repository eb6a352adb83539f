// The byte layouts of the 18 record types of the 2D objects: every field at its offset, in order.
// Each list is expanded by object_records.h into typed field constants and a field table; these lists
// are a file format, so a field never moves.
#pragma once

// Row macros: I32/U8/F64(name, offset, count), STR(name, offset, capacity, count), RAW(name, offset,
// bytes), and the shared blocks STATE, RFLAGS, REL, RPTS, LABELS, MEMBER(offset).

#define KV_STYLE_HEAD(I32, U8) I32(PenColor, 0, 1) U8(PenStyle, 4, 1) U8(PenWidth, 5, 1)

#define KV_TGERADE(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                    \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  F64(X1, 6, 1) F64(X2, 14, 1) F64(Y1, 22, 1) F64(Y2, 30, 1) U8(Hidden, 38, 1) RAW(Reserved39, 39, 1)   \
  RFLAGS(40) F64(Slope, 45, 1) F64(Intercept, 53, 1) STR(OriginLetter, 61, 2, 1)                         \
  F64(TranslationX, 64, 1) F64(TranslationY, 72, 1) F64(RotationAngle, 80, 1) F64(StretchFactor, 88, 1) \
  F64(SimilarityFactor, 96, 1) F64(SimilarityAngle, 104, 1) F64(ShearFactor, 112, 1)                    \
  RAW(Reserved120, 120, 8) F64(GripX, 128, 2) F64(GripY, 144, 2) I32(GripScreenX, 160, 2)               \
  I32(GripScreenY, 168, 2) RAW(Reserved176, 176, 48) STATE(224) U8(IsOriginal, 228, 1)                  \
  U8(ShowAuxLines, 229, 1) REL(230) RPTS(235) F64(SimilarityAuxX1, 331, 1) F64(SimilarityAuxY1, 339, 1) \
  F64(SimilarityAuxX2, 347, 1) F64(SimilarityAuxY2, 355, 1) LABELS(363) MEMBER(387)

#define KV_TKREIS(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                     \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  I32(BrushColor, 6, 1) U8(BrushStyle, 10, 1) F64(CentreX, 11, 1) F64(CentreY, 19, 1)                   \
  F64(Radius, 27, 1) U8(Hidden, 35, 1) U8(Filled, 36, 1) F64(PointCopyX, 37, 3) F64(PointCopyY, 61, 3)  \
  F64(RadiusCopy, 85, 1) F64(CentreCopyX, 93, 1) F64(CentreCopyY, 101, 1) F64(CentreGripX, 109, 1)      \
  F64(CentreGripY, 117, 1) F64(GripX, 125, 4) F64(GripY, 157, 4) I32(CentreGripScreenX, 189, 1)         \
  I32(CentreGripScreenY, 193, 1) I32(GripScreenX, 197, 4) I32(GripScreenY, 213, 4)                      \
  RAW(MoveStart, 229, 240) STATE(469) U8(IsOriginal, 473, 1) U8(ShowAuxLines, 474, 1) RFLAGS(475)       \
  U8(CentreLines, 480, 1) F64(PointX, 481, 3) F64(PointY, 505, 3) F64(FormCentreX, 529, 1)              \
  F64(FormCentreY, 537, 1) F64(FormRadiusSquared, 545, 1) F64(FormConstant, 553, 1)                     \
  STR(OriginLetter, 561, 2, 1) F64(TranslationX, 564, 1) F64(TranslationY, 572, 1)                      \
  F64(SimilarityFactor, 580, 1) F64(SimilarityAngle, 588, 1) RAW(Reserved596, 596, 8)                   \
  RAW(Reserved604, 604, 8) REL(612) RPTS(617) F64(SimilarityAuxX1, 713, 1) F64(SimilarityAuxY1, 721, 1) \
  RAW(Reserved729, 729, 16) LABELS(745) F64(StretchFactor, 769, 1) F64(TranslationCopyX, 777, 1)        \
  F64(TranslationCopyY, 785, 1) F64(RotationAngle, 793, 1) F64(CentreLineX1, 801, 1)                    \
  F64(CentreLineY1, 809, 1) F64(CentreLineX2, 817, 1) F64(CentreLineY2, 825, 1) MEMBER(833)

#define KV_TPFEIL(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                     \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  I32(BrushColor, 6, 1) U8(Hidden, 10, 1) U8(Filled, 11, 1) F64(X1, 12, 1) F64(X2, 20, 1)               \
  F64(Y1, 28, 1) F64(Y2, 36, 1) U8(IsOriginal, 44, 1) U8(ShowAuxLines, 45, 1) F64(GripX, 46, 2)         \
  F64(GripY, 62, 2) I32(GripScreenX, 78, 2) I32(GripScreenY, 86, 2) RAW(Reserved94, 94, 48) STATE(142)  \
  STR(OriginLetter, 146, 2, 1) F64(TranslationX, 149, 1) F64(TranslationY, 157, 1)                      \
  F64(RotationAngle, 165, 1) F64(StretchFactor, 173, 1) F64(SimilarityFactor, 181, 1)                   \
  F64(SimilarityAngle, 189, 1) F64(ShearFactor, 197, 1) F64(ShearFactorY, 205, 1) RFLAGS(213) REL(218)  \
  RPTS(223) F64(SimilarityAuxX1, 319, 1) F64(SimilarityAuxY1, 327, 1) F64(SimilarityAuxX2, 335, 1)      \
  F64(SimilarityAuxY2, 343, 1) LABELS(351) MEMBER(375)

#define KV_TKREISAUSSCHNITT(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)           \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  I32(BrushColor, 6, 1) U8(BrushStyle, 10, 1) F64(CentreX, 11, 1) F64(CentreY, 19, 1)                   \
  F64(Radius, 27, 1) F64(Angle, 35, 1) F64(ArcX1, 43, 1) F64(ArcY1, 51, 1) F64(ArcX2, 59, 1)            \
  F64(ArcY2, 67, 1) F64(SelfRotationAngle, 75, 1) U8(Hidden, 83, 1) U8(Filled, 84, 1)                   \
  F64(RotationAngle, 85, 1) STATE(93) STR(OriginLetter, 97, 2, 1) F64(TranslationX, 100, 1)             \
  F64(TranslationY, 108, 1) F64(StretchFactor, 116, 1) F64(SimilarityFactor, 124, 1)                    \
  F64(SimilarityAngle, 132, 1) F64(ShearFactor, 140, 1) F64(ShearFactorY, 148, 1)                       \
  F64(CentreGripX, 156, 1) F64(CentreGripY, 164, 1) F64(GripX, 172, 2) F64(GripY, 188, 2)               \
  I32(CentreGripScreenX, 204, 1) I32(CentreGripScreenY, 208, 1) I32(GripScreenX, 212, 2)                \
  I32(GripScreenY, 220, 2) RAW(MoveStart, 228, 104) U8(CentreLines, 332, 1) U8(IsOriginal, 333, 1)      \
  U8(ShowAuxLines, 334, 1) RFLAGS(335) REL(340) RPTS(345) F64(SimilarityAuxX1, 441, 1)                  \
  F64(SimilarityAuxY1, 449, 1) F64(SimilarityAuxX2, 457, 1) F64(SimilarityAuxY2, 465, 1)                \
  F64(SimilarityAuxX3, 473, 1) F64(SimilarityAuxY3, 481, 1) LABELS(489) MEMBER(513)

#define KV_TKREISABSCHNITT(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)            \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  I32(BrushColor, 6, 1) U8(BrushStyle, 10, 1) F64(CentreX, 11, 1) F64(CentreY, 19, 1)                   \
  F64(Radius, 27, 1) F64(Angle, 35, 1) F64(ArcX1, 43, 1) F64(ArcY1, 51, 1) F64(ArcX2, 59, 1)            \
  F64(ArcY2, 67, 1) F64(SelfRotationAngle, 75, 1) U8(Hidden, 83, 1) U8(Filled, 84, 1)                   \
  F64(Height, 85, 1) STATE(93) F64(CentreGripX, 97, 1) F64(CentreGripY, 105, 1) F64(GripX, 113, 2)      \
  F64(GripY, 129, 2) I32(CentreGripScreenX, 145, 1) I32(CentreGripScreenY, 149, 1)                      \
  I32(GripScreenX, 153, 2) I32(GripScreenY, 161, 2) RAW(MoveStart, 169, 104) U8(CentreLines, 273, 1)    \
  STR(OriginLetter, 274, 2, 1) F64(TranslationX, 277, 1) F64(TranslationY, 285, 1)                      \
  F64(StretchFactor, 293, 1) F64(SimilarityFactor, 301, 1) F64(SimilarityAngle, 309, 1)                 \
  F64(ShearFactor, 317, 1) F64(ShearFactorY, 325, 1) U8(IsOriginal, 333, 1) U8(ShowAuxLines, 334, 1)    \
  RFLAGS(335) F64(RotationAngle, 340, 1) REL(348) RPTS(353) F64(SimilarityAuxX1, 449, 1)                \
  F64(SimilarityAuxY1, 457, 1) F64(SimilarityAuxX2, 465, 1) F64(SimilarityAuxY2, 473, 1)                \
  F64(SimilarityAuxX3, 481, 1) F64(SimilarityAuxY3, 489, 1) LABELS(497) MEMBER(521)

#define KV_TPUNKT(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                     \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  I32(BrushColor, 6, 1) U8(BrushStyle, 10, 1) F64(X, 11, 1) F64(Y, 19, 1) F64(PointSize, 27, 1)         \
  U8(Hidden, 35, 1) U8(Filled, 36, 1) F64(GripX, 37, 1) F64(GripY, 45, 1) I32(GripScreenX, 53, 1)       \
  I32(GripScreenY, 57, 1) RAW(MoveStart, 61, 24) STATE(85) STR(OriginLetter, 89, 2, 1)                  \
  F64(TranslationX, 92, 1) F64(TranslationY, 100, 1) F64(RotationAngle, 108, 1)                         \
  F64(StretchFactor, 116, 1) F64(SimilarityFactor, 124, 1) F64(SimilarityAngle, 132, 1)                 \
  F64(ShearFactor, 140, 1) F64(ShearFactorY, 148, 1) U8(IsOriginal, 156, 1) U8(ShowAuxLines, 157, 1)    \
  RFLAGS(158) REL(163) RPTS(168) F64(SimilarityAuxX1, 264, 1) F64(SimilarityAuxY1, 272, 1) LABELS(280)  \
  MEMBER(304)

#define KV_TELLIPSE(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                   \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  I32(BrushColor, 6, 1) U8(BrushStyle, 10, 1) F64(CentreX, 11, 1) F64(CentreY, 19, 1)                   \
  F64(SemiAxisA, 27, 1) F64(SemiAxisB, 35, 1) F64(SelfRotationAngle, 43, 1) U8(Hidden, 51, 1)           \
  U8(Filled, 52, 1) F64(CentreGripX, 53, 1) F64(CentreGripY, 61, 1) F64(GripX, 69, 4) F64(GripY, 101, 4) \
  I32(CentreGripScreenX, 133, 1) I32(CentreGripScreenY, 137, 1) I32(GripScreenX, 141, 4)                \
  I32(GripScreenY, 157, 4) RAW(MoveStart, 173, 120) U8(CentreLines, 293, 1) F64(RotationAngle, 294, 1)  \
  STATE(302) STR(OriginLetter, 306, 2, 1) F64(TranslationX, 309, 1) F64(TranslationY, 317, 1)           \
  F64(StretchFactor, 325, 1) F64(SimilarityFactor, 333, 1) F64(SimilarityAngle, 341, 1)                 \
  F64(ShearFactor, 349, 1) F64(ShearFactorY, 357, 1) U8(IsOriginal, 365, 1) U8(ShowAuxLines, 366, 1)    \
  RFLAGS(367) REL(372) RPTS(377) F64(SimilarityAuxX1, 473, 1) F64(SimilarityAuxY1, 481, 1)              \
  F64(SimilarityAuxX2, 489, 1) F64(SimilarityAuxY2, 497, 1) F64(SimilarityAuxX3, 505, 1)                \
  F64(SimilarityAuxY3, 513, 1) F64(SimilarityAuxX4, 521, 1) F64(SimilarityAuxY4, 529, 1)                \
  F64(SimilarityAuxX5, 537, 1) F64(SimilarityAuxY5, 545, 1) LABELS(553) F64(VertexX1, 577, 1)           \
  F64(VertexY1, 585, 1) F64(VertexX2, 593, 1) F64(VertexY2, 601, 1) F64(VertexX3, 609, 1)               \
  F64(VertexY3, 617, 1) F64(VertexX4, 625, 1) F64(VertexY4, 633, 1) MEMBER(641)

#define KV_TRECHTECK(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                  \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  I32(BrushColor, 6, 1) U8(BrushStyle, 10, 1) U8(Hidden, 11, 1) U8(Filled, 12, 1) F64(X1, 13, 1)        \
  F64(X2, 21, 1) F64(Y1, 29, 1) F64(Y2, 37, 1) F64(X3, 45, 1) F64(X4, 53, 1) F64(Y3, 61, 1)             \
  F64(Y4, 69, 1) F64(CentreGripX, 77, 1) F64(CentreGripY, 85, 1) F64(CornerOffsetX, 93, 4)              \
  F64(CornerOffsetY, 125, 4) F64(GripX, 157, 4) F64(GripY, 189, 4) I32(CentreGripScreenX, 221, 1)       \
  I32(CentreGripScreenY, 225, 1) I32(GripScreenX, 229, 4) I32(GripScreenY, 245, 4)                      \
  RAW(MoveStart, 261, 184) U8(CentreLines, 445, 1) STR(OriginLetter, 446, 2, 1)                         \
  F64(TranslationX, 449, 1) F64(TranslationY, 457, 1) F64(SelfRotationAngle, 465, 1)                    \
  F64(StretchFactor, 473, 1) F64(SimilarityFactor, 481, 1) F64(SimilarityAngle, 489, 1)                 \
  F64(ShearFactor, 497, 1) F64(ShearFactorY, 505, 1) STATE(513) F64(RotationAngle, 517, 1)              \
  U8(IsOriginal, 525, 1) U8(ShowAuxLines, 526, 1) RFLAGS(527) REL(532) RPTS(537)                        \
  F64(SimilarityAuxX1, 633, 1) F64(SimilarityAuxY1, 641, 1) F64(SimilarityAuxX2, 649, 1)                \
  F64(SimilarityAuxY2, 657, 1) F64(SimilarityAuxX3, 665, 1) F64(SimilarityAuxY3, 673, 1)                \
  F64(SimilarityAuxX4, 681, 1) F64(SimilarityAuxY4, 689, 1) LABELS(697) MEMBER(721)

#define KV_TDREIECK(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                   \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  I32(BrushColor, 6, 1) U8(BrushStyle, 10, 1) U8(Hidden, 11, 1) U8(Filled, 12, 1) F64(X1, 13, 1)        \
  F64(Y1, 21, 1) F64(X2, 29, 1) F64(Y2, 37, 1) F64(X3, 45, 1) F64(Y3, 53, 1) F64(CentreCopyX, 61, 1)    \
  F64(CentreCopyY, 69, 1) RAW(Reserved77, 77, 48) F64(CentreGripX, 125, 1) F64(CentreGripY, 133, 1)     \
  F64(GripX, 141, 3) F64(GripY, 165, 3) I32(CentreGripScreenX, 189, 1) I32(CentreGripScreenY, 193, 1)   \
  RAW(Reserved197, 197, 24) RAW(MoveStart, 221, 160) STATE(381) STR(OriginLetter, 385, 2, 1)            \
  F64(TranslationX, 388, 1) F64(TranslationY, 396, 1) F64(RotationAngle, 404, 1)                        \
  F64(StretchFactor, 412, 1) F64(SimilarityFactor, 420, 1) F64(SimilarityAngle, 428, 1)                 \
  F64(ShearFactor, 436, 1) F64(ShearFactorY, 444, 1) U8(IsOriginal, 452, 1) U8(ShowAuxLines, 453, 1)    \
  RFLAGS(454) REL(459) RPTS(464) F64(SimilarityAuxX1, 560, 1) F64(SimilarityAuxY1, 568, 1)              \
  F64(SimilarityAuxX2, 576, 1) F64(SimilarityAuxY2, 584, 1) F64(SimilarityAuxX3, 592, 1)                \
  F64(SimilarityAuxY3, 600, 1) LABELS(608) MEMBER(632)

#define KV_TVIELECK(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                   \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  I32(BrushColor, 6, 1) U8(BrushStyle, 10, 1) U8(Hidden, 11, 1) U8(Filled, 12, 1)                       \
  F64(EdgeCount, 13, 1) F64(Radius, 21, 1) F64(CentreX, 29, 1) F64(CentreY, 37, 1) F64(FillRefX, 45, 1) \
  F64(FillRefY, 53, 1) F64(SelfRotationAngle, 61, 1) F64(VertexX, 69, 101) F64(VertexY, 877, 101)       \
  F64(CentreGripX, 1685, 1) F64(CentreGripY, 1693, 1) F64(GripX, 1701, 4) F64(GripY, 1733, 4)           \
  I32(CentreGripScreenX, 1765, 1) I32(CentreGripScreenY, 1769, 1) I32(GripScreenX, 1773, 4)             \
  I32(GripScreenY, 1789, 4) RAW(MoveStart, 1805, 120) U8(CentreLines, 1925, 1)                          \
  STR(OriginLetter, 1926, 2, 1) F64(TranslationX, 1929, 1) F64(TranslationY, 1937, 1)                   \
  F64(StretchFactor, 1945, 1) F64(SimilarityFactor, 1953, 1) F64(SimilarityAngle, 1961, 1)              \
  F64(ShearFactor, 1969, 1) F64(ShearFactorY, 1977, 1) STATE(1985) F64(RotationAngle, 1989, 1)          \
  U8(IsOriginal, 1997, 1) U8(ShowAuxLines, 1998, 1) RFLAGS(1999) REL(2004) RPTS(2009)                   \
  F64(SimilarityAuxX, 2105, 10001) F64(SimilarityAuxY, 82113, 10001) LABELS(162121) MEMBER(162145)

#define KV_TPOLY(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                      \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  U8(Hidden, 6, 1) F64(PointX, 7, 101) F64(PointY, 815, 101) I32(PointCount, 1623, 1)                   \
  STR(OriginLetter, 1627, 2, 1) F64(TranslationX, 1630, 1) F64(TranslationY, 1638, 1)                   \
  F64(RotationAngle, 1646, 1) F64(StretchFactor, 1654, 1) F64(SimilarityFactor, 1662, 1)                \
  F64(SimilarityAngle, 1670, 1) F64(ShearFactor, 1678, 1) F64(ShearFactorY, 1686, 1) STATE(1694)       \
  F64(GripX, 1698, 1) F64(GripY, 1706, 1) F64(GripCopyX, 1714, 1) F64(GripCopyY, 1722, 1)               \
  I32(GripScreenX, 1730, 1) I32(GripScreenY, 1734, 1) RAW(MoveStart, 1738, 8120) U8(IsOriginal, 9858, 1) \
  U8(ShowAuxLines, 9859, 1) RFLAGS(9860) REL(9865) RPTS(9870) F64(SimilarityAux, 9966, 404)             \
  LABELS(13198) MEMBER(13222)

#define KV_TPOLYGON(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                   \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  I32(BrushColor, 6, 1) U8(BrushStyle, 10, 1) U8(Hidden, 11, 1) U8(Filled, 12, 1)                       \
  F64(PointX, 13, 101) F64(PointY, 821, 101) STATE(1629) F64(GripX, 1633, 1) F64(GripY, 1641, 1)        \
  F64(GripCopyX, 1649, 1) F64(GripCopyY, 1657, 1) I32(GripScreenX, 1665, 1) I32(GripScreenY, 1669, 1)   \
  RAW(MoveStart, 1673, 8120) STR(OriginLetter, 9793, 2, 1) F64(TranslationX, 9796, 1)                   \
  F64(TranslationY, 9804, 1) F64(RotationAngle, 9812, 1) F64(StretchFactor, 9820, 1)                    \
  F64(SimilarityFactor, 9828, 1) F64(SimilarityAngle, 9836, 1) F64(ShearFactor, 9844, 1)                \
  F64(ShearFactorY, 9852, 1) U8(IsOriginal, 9860, 1) U8(ShowAuxLines, 9861, 1)                          \
  I32(PointCount, 9862, 1) RFLAGS(9866) REL(9871) RPTS(9876) F64(SimilarityAux, 9972, 404)              \
  LABELS(13204) MEMBER(13228)

#define KV_TPUNKTFOLGE(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  I32(BrushColor, 6, 1) U8(BrushStyle, 10, 1) U8(Hidden, 11, 1) U8(Filled, 12, 1)                       \
  F64(Diameter, 13, 1) F64(PointX, 21, 101) F64(PointY, 829, 101) F64(GripX, 1637, 1)                   \
  F64(GripY, 1645, 1) F64(GripCopyX, 1653, 1) F64(GripCopyY, 1661, 1) I32(GripScreenX, 1669, 1)         \
  I32(GripScreenY, 1673, 1) RAW(MoveStart, 1677, 8120) STATE(9797) STR(OriginLetter, 9801, 2, 1)        \
  F64(TranslationX, 9804, 1) F64(TranslationY, 9812, 1) F64(RotationAngle, 9820, 1)                     \
  F64(StretchFactor, 9828, 1) F64(SimilarityFactor, 9836, 1) F64(SimilarityAngle, 9844, 1)              \
  F64(ShearFactor, 9852, 1) F64(ShearFactorY, 9860, 1) U8(IsOriginal, 9868, 1)                          \
  U8(ShowAuxLines, 9869, 1) I32(PointCount, 9870, 1) RFLAGS(9874) REL(9879) RPTS(9884)                  \
  F64(SimilarityAux, 9980, 404) LABELS(13212) MEMBER(13236)

#define KV_TLINIENFOLGE(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)               \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  U8(Hidden, 6, 1) F64(StartX, 7, 101) F64(StartY, 815, 101) F64(EndX, 1623, 101) F64(EndY, 2431, 101)  \
  STATE(3239) STR(OriginLetter, 3243, 2, 1) F64(TranslationX, 3246, 1) F64(TranslationY, 3254, 1)       \
  F64(RotationAngle, 3262, 1) F64(StretchFactor, 3270, 1) F64(SimilarityFactor, 3278, 1)                \
  F64(SimilarityAngle, 3286, 1) F64(ShearFactor, 3294, 1) F64(ShearFactorY, 3302, 1)                    \
  F64(GripX, 3310, 1) F64(GripY, 3318, 1) F64(GripCopyX, 3326, 1) F64(GripCopyY, 3334, 1)               \
  I32(GripScreenX, 3342, 1) I32(GripScreenY, 3346, 1) RAW(MoveStart, 3350, 16200)                       \
  U8(IsOriginal, 19550, 1) U8(ShowAuxLines, 19551, 1) I32(LastIndex, 19552, 1) RFLAGS(19556)            \
  REL(19561) RPTS(19566) F64(SimilarityAux, 19662, 404) LABELS(22894) MEMBER(22918)

#define KV_TPFEILFOLGE(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  I32(BrushColor, 6, 1) U8(Hidden, 10, 1) U8(Filled, 11, 1) F64(StartX, 12, 101) F64(StartY, 820, 101)  \
  F64(EndX, 1628, 101) F64(EndY, 2436, 101) I32(LastIndex, 3244, 1) STATE(3248) F64(GripX, 3252, 1)     \
  F64(GripY, 3260, 1) F64(GripCopyX, 3268, 1) F64(GripCopyY, 3276, 1) I32(GripScreenX, 3284, 1)         \
  I32(GripScreenY, 3288, 1) RAW(MoveStart, 3292, 16200) STR(OriginLetter, 19492, 2, 1)                  \
  F64(TranslationX, 19495, 1) F64(TranslationY, 19503, 1) F64(RotationAngle, 19511, 1)                  \
  F64(StretchFactor, 19519, 1) F64(SimilarityFactor, 19527, 1) F64(SimilarityAngle, 19535, 1)           \
  F64(ShearFactor, 19543, 1) F64(ShearFactorY, 19551, 1) U8(IsOriginal, 19559, 1)                       \
  U8(ShowAuxLines, 19560, 1) RFLAGS(19561) REL(19566) RPTS(19571) F64(SimilarityAux, 19667, 404)        \
  LABELS(22899) MEMBER(22923)

#define KV_TRANGE(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                     \
  KV_STYLE_HEAD(I32, U8)                                                                                \
  I32(BrushColor, 6, 1) U8(BrushStyle, 10, 1) U8(Hidden, 11, 1) U8(Filled, 12, 1) F64(X1, 13, 1)        \
  F64(X2, 21, 1) F64(Y1, 29, 1) F64(Y2, 37, 1) U8(IsOriginal, 45, 1) F64(GripX, 46, 2) F64(GripY, 62, 2) \
  I32(GripScreenX, 78, 2) I32(GripScreenY, 86, 2) RAW(Reserved94, 94, 48) STATE(142) MEMBER(146)

#define KV_TTEXTLINE(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                  \
  I32(PenColor, 0, 1) STR(FontName, 4, 40, 1) U8(FontSize, 45, 1) U8(FontStyle, 46, 1)                  \
  U8(Hidden, 47, 1) STR(Text, 48, 100, 1) F64(X, 149, 1) F64(Y, 157, 1) F64(SelfRotationAngle, 165, 1)  \
  STATE(173) F64(GripX, 177, 1) F64(GripY, 185, 1) I32(GripScreenX, 193, 1) I32(GripScreenY, 197, 1)    \
  RAW(MoveStart, 201, 24) MEMBER(225)

#define KV_TTEXTFIELD(I32, U8, F64, STR, RAW, STATE, RFLAGS, REL, RPTS, LABELS, MEMBER)                 \
  I32(PenColor, 0, 1) STR(FontName, 4, 40, 1) U8(FontSize, 45, 1) U8(FontStyle, 46, 1)                  \
  U8(Hidden, 47, 1) F64(X, 48, 1) F64(Y, 56, 1) STR(Lines, 64, 100, 21) STATE(2185) F64(GripX, 2189, 1) \
  F64(GripY, 2197, 1) I32(GripScreenX, 2205, 1) I32(GripScreenY, 2209, 1) RAW(MoveStart, 2213, 24)      \
  MEMBER(2237)

// Other names for the same bytes, and the live fields that the mouse operations and the object pass
// keep inside the run-time-only regions. Rows: I32/U8/F64(name, offset, count), STR(name, offset,
// capacity, count).
#define KV_TGERADE_ALIASES(I32, U8, F64, STR)                                                            \
  F64(BlockOffsetGripX, 176, 2) F64(BlockOffsetGripY, 192, 2) I32(BlockOffsetGripPixels, 208, 4)         \
  U8(Marked, 227, 1) F64(ShearFactorY, 120, 1)
#define KV_TKREIS_ALIASES(I32, U8, F64, STR)                                                             \
  F64(PointAnchorX, 37, 3) F64(PointAnchorY, 61, 3) F64(RadiusAnchor, 85, 1) F64(CentreAnchorX, 93, 1)  \
  F64(CentreAnchorY, 101, 1) F64(CirclePointX, 481, 3) F64(CirclePointY, 505, 3)                        \
  F64(EquationCentreX, 529, 1) F64(EquationCentreY, 537, 1) F64(EquationRadiusSquared, 545, 1)          \
  F64(EquationConstant, 553, 1) F64(BlockOffsetGripX, 365, 4) F64(BlockOffsetGripY, 397, 4)
#define KV_TPFEIL_ALIASES(I32, U8, F64, STR)                                                             \
  F64(BlockOffsetGripX, 94, 2) F64(BlockOffsetGripY, 110, 2) I32(BlockOffsetGripPixels, 126, 4)
#define KV_TKREISAUSSCHNITT_ALIASES(I32, U8, F64, STR)                                                   \
  F64(ArcAngle, 35, 1) F64(ChordX1, 43, 1) F64(ChordY1, 51, 1) F64(ChordX2, 59, 1) F64(ChordY2, 67, 1)
#define KV_TKREISABSCHNITT_ALIASES(I32, U8, F64, STR)                                                    \
  F64(ArcAngle, 35, 1) F64(ChordX1, 43, 1) F64(ChordY1, 51, 1) F64(ChordX2, 59, 1) F64(ChordY2, 67, 1)  \
  F64(SegmentHeight, 85, 1)
#define KV_TPUNKT_ALIASES(I32, U8, F64, STR) F64(PointX, 11, 1) F64(PointY, 19, 1)
#define KV_TELLIPSE_ALIASES(I32, U8, F64, STR)                                                           \
  F64(HalfAxisA, 27, 1) F64(HalfAxisB, 35, 1) F64(SemiAxisX, 27, 1) F64(SemiAxisY, 35, 1)               \
  F64(AxisEnds, 577, 8)
#define KV_TRECHTECK_ALIASES(I32, U8, F64, STR) F64(CornerX, 157, 4) F64(CornerY, 189, 4)
#define KV_TDREIECK_ALIASES(I32, U8, F64, STR)                                                           \
  F64(CentreAnchorX, 61, 1) F64(CentreAnchorY, 69, 1) F64(GripAnchorX, 77, 3) F64(GripAnchorY, 101, 3)
#define KV_TVIELECK_ALIASES(I32, U8, F64, STR) F64(Circumradius, 21, 1)
#define KV_TPOLY_ALIASES(I32, U8, F64, STR)                                                              \
  F64(CentreGripX, 1698, 1) F64(CentreGripY, 1706, 1) F64(PointGripX, 1738, 101)                        \
  F64(PointGripY, 2546, 101) F64(GripAnchorX, 3354, 101) F64(GripAnchorY, 4162, 101)
#define KV_TPOLYGON_ALIASES(I32, U8, F64, STR)                                                           \
  F64(VertexX, 13, 101) F64(VertexY, 821, 101) I32(VertexCount, 9862, 1) F64(CentreGripX, 1633, 1)      \
  F64(CentreGripY, 1641, 1) F64(PointGripX, 1673, 101) F64(PointGripY, 2481, 101)                       \
  F64(GripAnchorX, 3289, 101) F64(GripAnchorY, 4097, 101)
#define KV_TPUNKTFOLGE_ALIASES(I32, U8, F64, STR)                                                        \
  F64(CentreGripX, 1637, 1) F64(CentreGripY, 1645, 1) F64(PointGripX, 1677, 101)                        \
  F64(PointGripY, 2485, 101) F64(GripAnchorX, 3293, 101) F64(GripAnchorY, 4101, 101)
#define KV_TLINIENFOLGE_ALIASES(I32, U8, F64, STR)                                                       \
  F64(CentreGripX, 3310, 1) F64(CentreGripY, 3318, 1) I32(SegmentHigh, 19552, 1)                        \
  F64(StartGripX, 3350, 101) F64(StartGripY, 4158, 101) F64(EndGripX, 4966, 101)                        \
  F64(EndGripY, 5774, 101) F64(StartGripAnchorX, 6582, 101) F64(StartGripAnchorY, 7390, 101)            \
  F64(EndGripAnchorX, 8198, 101) F64(EndGripAnchorY, 9006, 101)
#define KV_TPFEILFOLGE_ALIASES(I32, U8, F64, STR)                                                        \
  F64(CentreGripX, 3252, 1) F64(CentreGripY, 3260, 1) I32(SegmentHigh, 3244, 1)                         \
  F64(StartGripX, 3292, 101) F64(StartGripY, 4100, 101) F64(EndGripX, 4908, 101)                        \
  F64(EndGripY, 5716, 101) F64(StartGripAnchorX, 6524, 101) F64(StartGripAnchorY, 7332, 101)            \
  F64(EndGripAnchorX, 8140, 101) F64(EndGripAnchorY, 8948, 101)
#define KV_TRANGE_ALIASES(I32, U8, F64, STR)
#define KV_TTEXTLINE_ALIASES(I32, U8, F64, STR) I32(FontColor, 0, 1) F64(TextX, 149, 1) F64(TextY, 157, 1)
#define KV_TTEXTFIELD_ALIASES(I32, U8, F64, STR) I32(FontColor, 0, 1) F64(TextX, 48, 1) F64(TextY, 56, 1)

// Every record type: name, size, field list.
#define KV_RECORD_TYPES(X)                                                                               \
  X(TGerade, 489, KV_TGERADE)                                                                            \
  X(TKreis, 935, KV_TKREIS)                                                                              \
  X(TPfeil, 477, KV_TPFEIL)                                                                              \
  X(TKreisAusschnitt, 615, KV_TKREISAUSSCHNITT)                                                          \
  X(TKreisAbschnitt, 623, KV_TKREISABSCHNITT)                                                            \
  X(TPunkt, 406, KV_TPUNKT)                                                                              \
  X(TEllipse, 743, KV_TELLIPSE)                                                                          \
  X(TRechteck, 823, KV_TRECHTECK)                                                                        \
  X(TDreieck, 734, KV_TDREIECK)                                                                          \
  X(TVieleck, 162247, KV_TVIELECK)                                                                       \
  X(TPoly, 13324, KV_TPOLY)                                                                              \
  X(TPolygon, 13330, KV_TPOLYGON)                                                                        \
  X(TPunktFolge, 13338, KV_TPUNKTFOLGE)                                                                  \
  X(TLinienfolge, 23020, KV_TLINIENFOLGE)                                                                \
  X(TPfeilfolge, 23025, KV_TPFEILFOLGE)                                                                  \
  X(TRange, 248, KV_TRANGE)                                                                              \
  X(TTextLine, 327, KV_TTEXTLINE)                                                                        \
  X(TTextField, 2339, KV_TTEXTFIELD)
