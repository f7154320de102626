#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tornavela::media {

// Mixes interleaved frames down to one channel and brings them to another rate, block by
// block, so that a long recording never sits in memory more than once, at the output rate.
//
// Windows' own resampler (the Audio Resampler DSP) would do the same work behind an
// IMFTransform; under Wine that DSP is a wrapper around the host's GStreamer, so the sound a
// teacher gets on Windows and the sound the tests hear under Wine would come from different
// code. This one is the same everywhere: a Kaiser-windowed sinc, 16 zero crossings a side, its
// band edge at 92 % of the lower rate's half, about 80 dB of stop band: plenty for a voice.
class MonoResampler
{
public:
    MonoResampler(int inputRate, int outputRate, std::vector<float> &output);

    // count frames of channels interleaved samples each.
    void push(const float *frames, std::size_t count, int channels);
    // No more input: the last output samples, against silence past the end.
    void finish();

private:
    void produce(bool last);
    float kernel(double distance) const;

    std::int64_t inputRate_;
    std::int64_t outputRate_;
    std::vector<float> &output_;
    int reach_ = 0;            // input samples taken on each side of an output sample
    std::vector<float> table_; // the windowed sinc from 0 to reach_, TableSteps a sample
    std::vector<float> input_; // mono input still needed; input_[0] is input sample base_
    std::int64_t base_ = 0;
    std::int64_t received_ = 0;
    std::int64_t produced_ = 0;
};

} // namespace tornavela::media
