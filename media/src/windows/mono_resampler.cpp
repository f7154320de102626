/*
 * Mixes interleaved frames down to one channel and converts them to another rate with a
 * windowed-sinc table built once by the constructor. push averages each frame into input_, then
 * produce writes every output sample whose surrounding input has all arrived and drops the input
 * no later sample needs. finish flushes the remaining samples, treating input past the end as
 * silence. Output goes straight into the caller's vector, which must outlive the resampler. Equal
 * rates skip the filter and copy the mono samples through.
 */
#include "mono_resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tornavela::media {
namespace {

constexpr int ZeroCrossings = 16;
constexpr double BandEdge = 0.92;
constexpr double KaiserBeta = 8.0;
// Number of table entries per input sample of distance; kernel interpolates linearly between
// neighbouring entries.
constexpr int TableSteps = 512;

// The modified Bessel function of the first kind, order zero, by its series.
double besselI0(double x)
{
    double sum = 1;
    double term = 1;
    for (int k = 1; k < 50 && term > 1e-12 * sum; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

} // namespace

MonoResampler::MonoResampler(int inputRate, int outputRate, std::vector<float> &output)
    : inputRate_(inputRate), outputRate_(outputRate), output_(output)
{
    // With equal rates table_ stays empty, and produce takes that as a plain copy.
    if (inputRate_ == outputRate_)
        return;
    // Below the lower of the two rates' halves, in cycles per input sample times two.
    const double cutoff = BandEdge * std::min(1.0, double(outputRate_) / double(inputRate_));
    // For 48000 in and 22050 out, cutoff is 0.92 × 0.459375 ≈ 0.4226, so reach_ = ceil(37.86) = 38
    // input samples a side.
    reach_ = static_cast<int>(std::ceil(ZeroCrossings / cutoff));
    // The two extra entries let a distance of exactly reach_ still interpolate between two entries
    // instead of falling through to zero.
    table_.resize(static_cast<std::size_t>(reach_) * TableSteps + 2);
    const double window = besselI0(KaiserBeta);
    for (std::size_t k = 0; k < table_.size(); ++k) {
        const double x = double(k) / TableSteps;
        // Clamped at 1 so the extra entries past reach_ take the window's end value instead of
        // taking the root of a negative number.
        const double edge = std::min(1.0, x / reach_);
        const double taper = besselI0(KaiserBeta * std::sqrt(1 - edge * edge)) / window;
        const double phase = std::numbers::pi * cutoff * x;
        const double sinc = x == 0 ? 1 : std::sin(phase) / phase;
        // Scaled by cutoff so the kernel's sum over whole-sample steps stays near 1 and a lowered
        // band edge does not change the level.
        table_[k] = static_cast<float>(cutoff * sinc * taper);
    }
}

float MonoResampler::kernel(double distance) const
{
    const double at = std::abs(distance) * TableSteps;
    const auto step = static_cast<std::size_t>(at);
    // Any distance whose interpolation would need the entry past the table's end weighs nothing.
    if (step + 1 >= table_.size())
        return 0;
    const double within = at - double(step);
    return static_cast<float>(table_[step] + (table_[step + 1] - table_[step]) * within);
}

void MonoResampler::push(const float *frames, std::size_t count, int channels)
{
    for (std::size_t frame = 0; frame < count; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += frames[frame * static_cast<std::size_t>(channels) +
                          static_cast<std::size_t>(channel)];
        input_.push_back(sum / static_cast<float>(channels));
    }
    received_ += static_cast<std::int64_t>(count);
    produce(false);
}

void MonoResampler::finish()
{
    produce(true);
}

void MonoResampler::produce(bool last)
{
    if (table_.empty()) {
        output_.insert(output_.end(), input_.begin(), input_.end());
        input_.clear();
        return;
    }
    // Output sample n lies at input position n * inputRate / outputRate, kept exact as a whole
    // sample and a remainder; every input sample within reach_ of it adds to it.
    for (;;) {
        const std::int64_t scaled = produced_ * inputRate_;
        const std::int64_t whole = scaled / outputRate_;
        const double fraction = double(scaled % outputRate_) / double(outputRate_);
        // While input is still coming, wait until sample whole + reach_ has arrived; after finish,
        // stop once the position reaches received_, with later samples simply absent from the sum.
        if (last ? scaled >= received_ * outputRate_ : whole + reach_ >= received_)
            break;
        // Samples before base_ are already erased, and none of them is in reach.
        const std::int64_t first = std::max(whole - reach_ + 1, base_);
        const std::int64_t end = std::min(whole + reach_ + 1, received_);
        double sum = 0;
        for (std::int64_t k = first; k < end; ++k)
            sum += double(input_[static_cast<std::size_t>(k - base_)]) *
                   kernel(double(whole - k) + fraction);
        output_.push_back(static_cast<float>(sum));
        ++produced_;
    }
    // What the next output sample still needs stays.
    const std::int64_t next = produced_ * inputRate_ / outputRate_;
    // Keeps from the first sample the next output sample needs; clamping stops it from running
    // past received_ or back before base_.
    const std::int64_t keep = std::clamp(next - reach_ + 1, base_, received_);
    input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(keep - base_));
    base_ = keep;
}

} // namespace tornavela::media
