// Every finance solver on arbitrary numbers (infinities, NaNs and huge counts included): each
// call returns, and whatever it answers is a finite number or a reason, never inf or NaN.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "finance/bonds.h"
#include "finance/cash_flows.h"
#include "finance/dated_flows.h"
#include "finance/interest_rates.h"
#include "finance/tvm.h"
#include "format/dates.h"

namespace {

using namespace zentavo;

// Reads the input front to back; past its end every value is 0.
class Reader {
   public:
    // Reader keeps only the pointer, so the input bytes must outlive it.
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // The next 8 bytes become a raw double bit pattern, so infinities, NaNs and subnormals all
    // turn up; bytes past the end stay 0.
    double Number() {
        double value = 0;
        Take(&value, sizeof value);
        return value;
    }
    // Yields 0 through count - 1 from one byte, so count must be positive; for example, byte 200
    // with count 4 gives 0.
    int Small(int count) {
        std::uint8_t byte = 0;
        Take(&byte, 1);
        return byte % count;
    }
    // Taking raw modulo the inclusive span maps every 32-bit value onto a day from FirstDayNumber
    // to LastDayNumber; raw equal to span gives FirstDayNumber.
    std::int32_t Day() {
        std::uint32_t raw = 0;
        Take(&raw, sizeof raw);
        const std::uint32_t span = LastDayNumber - FirstDayNumber + 1;
        return FirstDayNumber + static_cast<std::int32_t>(raw % span);
    }
    bool Done() const {
        return offset_ >= size_;
    }

   private:
    // offset_ always moves forward by the full n, even when fewer bytes are left, so Done turns
    // true and later reads stay 0.
    void Take(void* out, std::size_t n) {
        const std::size_t available = offset_ < size_ ? std::min(n, size_ - offset_) : 0;
        std::memcpy(out, data_ + offset_, available);
        offset_ += n;
    }
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
};

// Only an answer that claims success is checked; one that gives a reason instead passes.
void Check(const FinanceAnswer& answer) {
    if (answer.Ok() && !std::isfinite(answer.Value))
        std::abort();
}

void Tvm(Reader& in) {
    const TvmValues v{in.Number(), in.Number(), in.Number(),
                      in.Number(), in.Number(), in.Small(2) == 1};
    Check(SolvePresentValue(v));
    Check(SolveFutureValue(v));
    Check(SolvePayment(v));
    Check(SolvePeriods(v));
    Check(SolveRate(v, in.Number()));
    // The second argument runs from -1 through 365, so 0 and a negative count are tried too.
    Check(EffectiveRate(v.Rate, in.Small(367) - 1));
    Check(NominalRate(v.Rate, in.Small(367) - 1));
}

void CashFlows(Reader& in) {
    const double rate = in.Number();
    const double guess = in.Number();
    std::vector<CashFlow> flows;
    // Stops at 100 flows or when input runs out; repeat counts run from 0 to MostRepeats + 1, one
    // beyond MostRepeats.
    while (!in.Done() && flows.size() < 100)
        flows.push_back({in.Number(), in.Small(MostRepeats + 2)});
    Check(NetPresentValue(flows, rate));
    Check(InternalRateOfReturn(flows, guess));
    Check(ModifiedInternalRateOfReturn(flows, rate, guess));
    Check(Payback(flows));
    Check(DiscountedPayback(flows, rate));
}

void DatedFlows(Reader& in) {
    const double rate = in.Number();
    const double guess = in.Number();
    std::vector<DatedFlow> flows;
    while (!in.Done() && flows.size() < 100) flows.push_back({in.Day(), in.Number()});
    Check(DatedNetPresentValue(flows, rate));
    Check(DatedInternalRateOfReturn(flows, guess));
}

void Bonds(Reader& in) {
    Bond bond;
    bond.Settlement = in.Day();
    // Maturity within about 40 years of settlement, as bonds are, or anywhere.
    bond.Maturity =
        in.Small(2) == 0 ? bond.Settlement + in.Small(256) * 64 + in.Small(64) : in.Day();
    bond.CouponRate = in.Number();
    bond.Redemption = in.Number();
    // Frequency takes 0 to 4 and Basis 0 to 5, including 0 for both.
    bond.Frequency = in.Small(5);
    bond.Basis = in.Small(6);
    // The same yield feeds the price and both durations.
    const double yield = in.Number();
    Check(BondPrice(bond, yield));
    Check(BondYield(bond, in.Number()));
    Check(AccruedInterest(bond));
    Check(MacaulayDuration(bond, yield));
    Check(ModifiedDuration(bond, yield));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    // The first byte modulo 4 picks the solver family, with 3 falling to the default case.
    switch (in.Small(4)) {
        case 0:
            Tvm(in);
            break;
        case 1:
            CashFlows(in);
            break;
        case 2:
            DatedFlows(in);
            break;
        default:
            Bonds(in);
            break;
    }
    return 0;
}
