/*
 * Checks how a palette derives colours from its stored entries, then measures whether the real
 * game's crossing colour can be told apart from its neighbours. For the measurement a packed
 * colour becomes linear RGB, passes through a simulated deficiency, and goes either to Lab for a
 * colour difference or straight to a contrast ratio. The simulation has to run on linear values,
 * before either measure. The formulas are themselves held to known figures, so that a failing
 * colour is not confused with faulty arithmetic.
 */
#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>

#include <algorithm>

#include "app/game.h"
#include "app/palette.h"
#include "kit/game_run.h"

TEST(Palette, DarkerTakesSixteenFromEachChannelAndIsOpaque)
{
    struct Case {
        Uint32 entry;
        Uint32 darker;
    } cases[] = {
        {0xFFD1DBBD, 0xFFC1CBAD},
        {0xFF193441, 0xFF092431},
        {0x00101112, 0xFF000102}, // 16 -> 0, 17 -> 1, alpha ignored
        {0x00000000, 0xFF000000},
    };
    // Reading entry 2 back after Darker shows that the stored colour is left as it was.
    for (const Case& c : cases) {
        Palette p;
        p.Set(2, c.entry);
        EXPECT_EQ(p.Darker(2), c.darker) << std::hex << c.entry;
        EXPECT_EQ(p.Get(2), c.entry);
    }
}

TEST(Palette, ToTextColourIgnoresAlpha)
{
    Palette p;
    for (Uint32 word : {0xFF193441u, 0x00193441u}) {
        // The bytes 0x19, 0x34 and 0x41 are 25, 52 and 65; the fourth field must be 255 for both
        // alphas.
        SDL_Color c = p.ToTextColour(word);
        EXPECT_EQ(c.r, 25);
        EXPECT_EQ(c.g, 52);
        EXPECT_EQ(c.b, 65);
        EXPECT_EQ(c.unused, 255);
    }
}

namespace {

// Colour science for the crossing colour: sRGB to CIELAB (D65), the
// CIEDE2000 difference, simulated colour vision deficiencies (Machado,
// Oliveira and Fernandes 2009, full severity, on linear RGB) and WCAG's
// contrast ratio.
struct Linear {
    double r, g, b;
};

// Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7; the alpha byte is
// dropped.
Linear ToLinear(Uint32 colour)
{
    auto channel = [](int v) {
        double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : pow((c + 0.055) / 1.055, 2.4);
    };
    return {channel((colour >> 16) & 0xFF), channel((colour >> 8) & 0xFF), channel(colour & 0xFF)};
}

// Rows give the new red, green and blue. Each row sums to 1 within rounding, so greys pass through
// nearly unchanged.
typedef double Matrix[3][3];
const Matrix protanopia = {{0.152286, 1.052583, -0.204868},
                           {0.114503, 0.786281, 0.099216},
                           {-0.003882, -0.048116, 1.051998}};
const Matrix deuteranopia = {{0.367322, 0.860646, -0.227968},
                             {0.280085, 0.672501, 0.047413},
                             {-0.011820, 0.042940, 0.968881}};
const Matrix tritanopia = {{1.255528, -0.076749, -0.178779},
                           {-0.078411, 0.930809, 0.147602},
                           {0.004733, 0.691367, 0.303900}};

// A null matrix stands for normal vision and returns the colour untouched.
Linear Simulate(const Linear& c, const Matrix* m)
{
    if (!m)
        return c;
    // The negative and above-one coefficients can leave the range: pure blue under protanopia
    // gives red -0.204868, which becomes 0.
    auto clamp = [](double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); };
    const Matrix& a = *m;
    return {clamp(a[0][0] * c.r + a[0][1] * c.g + a[0][2] * c.b),
            clamp(a[1][0] * c.r + a[1][1] * c.g + a[1][2] * c.b),
            clamp(a[2][0] * c.r + a[2][1] * c.g + a[2][2] * c.b)};
}

struct Lab {
    double L, a, b;
};

// The divisors are the sums of the three rows, so white gives 1 for each ratio and comes out as L
// 100 with a and b about 0.
Lab ToLab(const Linear& c)
{
    double x = 0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b;
    double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    double z = 0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b;
    // The straight piece takes over near black, where the cube root is too steep; at 0 it gives
    // 16/116, which makes L exactly 0.
    auto f = [](double t) { return t > 216.0 / 24389 ? cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Degrees(double radians)
{
    return radians * 180 / M_PI;
}

double Radians(double degrees)
{
    return degrees * M_PI / 180;
}

// Sharma, Wu and Dalal's formulation of CIEDE2000.
double DeltaE2000(const Lab& p, const Lab& q)
{
    double c1 = hypot(p.a, p.b), c2 = hypot(q.a, q.b), cMean = (c1 + c2) / 2;
    double g = 0.5 * (1 - sqrt(pow(cMean, 7) / (pow(cMean, 7) + pow(25.0, 7))));
    double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    double c1p = hypot(a1, p.b), c2p = hypot(a2, q.b);
    // A grey has no hue; 0 is returned by convention, and the chroma checks below keep it from
    // counting.
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        double h = Degrees(atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    double dL = q.L - p.L, dC = c2p - c1p, dh = 0;
    if (c1p * c2p != 0) {
        // Takes the short way round the circle: hues 350 and 10 differ by -340, which becomes 20.
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    double dH = 2 * sqrt(c1p * c2p) * sin(Radians(dh / 2));
    // With a grey on one side the sum stays as the mean, since the grey's hue is 0 and the sum is
    // the other colour's hue. Otherwise hues 350 and 10 average to 0, not 180.
    double lMean = (p.L + q.L) / 2, cpMean = (c1p + c2p) / 2, hMean = h1 + h2;
    if (c1p * c2p != 0) {
        if (fabs(h1 - h2) <= 180)
            hMean = (h1 + h2) / 2;
        else
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    double t = 1 - 0.17 * cos(Radians(hMean - 30)) + 0.24 * cos(Radians(2 * hMean)) +
               0.32 * cos(Radians(3 * hMean + 6)) - 0.20 * cos(Radians(4 * hMean - 63));
    double dTheta = 30 * exp(-pow((hMean - 275) / 25, 2));
    double rc = 2 * sqrt(pow(cpMean, 7) / (pow(cpMean, 7) + pow(25.0, 7)));
    double sl = 1 + 0.015 * pow(lMean - 50, 2) / sqrt(20 + pow(lMean - 50, 2));
    double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
    // Couples chroma and hue differences, strongest for mean hues near 275, the blues.
    double rt = -sin(Radians(2 * dTheta)) * rc;
    return sqrt(pow(dL / sl, 2) + pow(dC / sc, 2) + pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

double Luminance(const Linear& c)
{
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

// The order of the arguments does not matter, and the 0.05 keeps black from dividing by zero:
// white on black is 1.05 / 0.05 = 21.
double Contrast(const Linear& a, const Linear& b)
{
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST(Palette, TheColourScienceAgreesWithPublishedFigures)
{
    // Sharma, Wu and Dalal's test pairs 1 and 7.
    EXPECT_NEAR(DeltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    // One side is a pure grey, so this pair goes through the zero-chroma branches.
    EXPECT_NEAR(DeltaE2000({50, 0, 0}, {50, -1, 2}), 2.3669, 1e-4);
    // White on black.
    EXPECT_NEAR(Contrast(ToLinear(0xFFFFFF), ToLinear(0x000000)), 21.0, 1e-9);
}

// The crossing colour stays apart from both edge colours and stands out
// from the background, to normal eyes and to each of the three dichromacies.
TEST(Palette, TheCrossingColourKeepsApartUnderEveryColourVisionDeficiency)
{
    kit::GameRun run;
    run.Start(1);
    Palette* palette = run.game->palette;
    Uint32 background = palette->Get(0), edge = palette->Get(2), selectedEdge = palette->Get(3),
           warning = palette->Get(5);
    const struct {
        const char* name;
        const Matrix* m;
    } visions[] = {{"normal", 0}, {"protanopia", &protanopia}, {"deuteranopia", &deuteranopia},
                   {"tritanopia", &tritanopia}};
    // Both colours of a pair go through the same simulation before they are compared. The
    // expectations do not stop the loop, so the figures are printed for every vision even when one
    // falls short.
    for (const auto& v : visions) {
        Linear w = Simulate(ToLinear(warning), v.m);
        double fromEdge = DeltaE2000(ToLab(w), ToLab(Simulate(ToLinear(edge), v.m)));
        double fromSelected = DeltaE2000(ToLab(w), ToLab(Simulate(ToLinear(selectedEdge), v.m)));
        double contrast = Contrast(w, Simulate(ToLinear(background), v.m));
        EXPECT_GE(fromEdge, 20) << v.name;
        EXPECT_GE(fromSelected, 20) << v.name;
        EXPECT_GE(contrast, 3) << v.name;
        std::printf("%-13s dE2000 from edges %5.1f, from the selected point's %5.1f, "
                    "contrast %4.2f:1\n", v.name, fromEdge, fromSelected, contrast);
    }
}
