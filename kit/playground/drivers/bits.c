/*
 * Playground driver for libbits: the driver holds one word x. set gives it
 * a value; an operation on a word works on x (x is left out of its
 * arguments) and its result becomes x. bit_copy and bit_swap_two_nums take
 * all their words as arguments. The picture marks the bits the last
 * operation touched, before it ("was") and after it (x).
 */
#include "bitops.h"
#include "driver_commands.h"

static unsigned x;
static unsigned touched; /* the bits the last operation worked on */

static void describe(kit_model *m) {
    kit_model_word(m, "x", x, touched);
}

static void release(void) {
    x = touched = 0;
}

/* The n-bit field whose highest bit is p, when it lies in the word. */
static unsigned field(long long p, long long n) {
    if (n <= 0 || n > 32 || p > 31 || p < n - 1)
        return 0;
    unsigned ones = n == 32 ? 0xFFFFFFFFu : (1u << n) - 1u;
    return ones << (p - n + 1);
}

static unsigned bit(long long i) {
    return i >= 0 && i <= 31 ? 1u << i : 0;
}

/* Shows x before the operation, stores its result and what it touched. */
static void update(unsigned result, unsigned mask) {
    touched = mask;
    kit_draw_word(stdout, "was", x, mask);
    x = result;
}

static int run_set(const long long *v, int n) {
    (void)n;
    x = (unsigned)v[0];
    touched = 0;
    return KIT_DONE;
}

static int run_bit_copy(const long long *v, int n) {
    (void)n;
    unsigned a = (unsigned)v[0], b = (unsigned)v[1];
    kit_draw_word(stdout, "a", a, field(v[3], v[2]));
    kit_draw_word(stdout, "b", b, field(v[4], v[2]));
    x = bit_copy(a, b, (int)v[2], (int)v[3], (int)v[4]);
    touched = field(v[4], v[2]);
    return KIT_DONE;
}

static int run_bit_swap(const long long *v, int n) {
    (void)n;
    unsigned both = bit(v[0]) && bit(v[1]) ? bit(v[0]) | bit(v[1]) : 0;
    update(bit_swap(x, (int)v[0], (int)v[1]), both);
    return KIT_DONE;
}

static int run_bit_swap_two_nums(const long long *v, int n) {
    (void)n;
    bit_swap_two_nums((unsigned)v[0], (unsigned)v[1], (int)v[2], (int)v[3]);
    return KIT_DONE;
}

static int run_invert(const long long *v, int n) {
    (void)n;
    update(invert(x, (int)v[0], (int)v[1]), field(v[0], v[1]));
    return KIT_DONE;
}

static int run_setbits(const long long *v, int n) {
    (void)n;
    update(setbits(x, (int)v[0], (int)v[1], (unsigned)v[2]), field(v[0], v[1]));
    return KIT_DONE;
}

/* Rotations: the whole word moves, so no bit is marked. */
#define WORD_OP(name) COMMAND(name, update(name(x), 0))
#define WORD_OP_K(name) COMMAND(name, update(name(x, ARG(0)), 0))
/* Counters: x unchanged, the count printed. */
#define WORD_COUNT(name) COMMAND(name, touched = 0; kit_print_result(#name, name(x)))

WORD_OP(left_rotate_bits)
WORD_OP(right_rotate_bits)
WORD_OP_K(left_rotate_n_bits)
WORD_OP_K(right_rotate_n_bits)
WORD_COUNT(cnt_leading_set_bits)
WORD_COUNT(cnt_leading_cleared_bits)
WORD_COUNT(cnt_trailing_set_bits)
WORD_COUNT(cnt_trailing_cleared_bits)
WORD_COUNT(count_bit_set)
WORD_COUNT(count_bit_clear)

COMMAND(even_bit_toggle, update(even_bit_toggle(x), 0x55555555u))
COMMAND(odd_bit_toggle, update(odd_bit_toggle(x), 0xAAAAAAAAu))

/* Words and positions: any 32-bit value, written signed or unsigned. */
#define WORD_ROW(name, args, help, output)                                                         \
    { #name, args, help, run_##name, -2147483648LL, 4294967295LL, 0, output }

static const kit_command commands[] = {
    WORD_ROW(set, "X", "give x a value", 0),
    WORD_ROW(bit_copy, "A B N PA PB", "x = B with its N-bit field at PB from A's at PA", 0),
    WORD_ROW(bit_swap, "I J", "exchange bits I and J of x", 0),
    WORD_ROW(bit_swap_two_nums, "A B I J", "exchange bit I of A with bit J of B and print both", 1),
    WORD_ROW(invert, "P N", "invert the N-bit field of x whose highest bit is P", 0),
    WORD_ROW(setbits, "P N Y", "set x's N-bit field at P to the low N bits of Y", 0),
    WORD_ROW(left_rotate_bits, "", "rotate x left by one bit", 0),
    WORD_ROW(right_rotate_bits, "", "rotate x right by one bit", 0),
    WORD_ROW(left_rotate_n_bits, "K", "rotate x left by K bits", 0),
    WORD_ROW(right_rotate_n_bits, "K", "rotate x right by K bits", 0),
    WORD_ROW(even_bit_toggle, "", "invert bits 0, 2, ..., 30 of x", 0),
    WORD_ROW(odd_bit_toggle, "", "invert bits 1, 3, ..., 31 of x", 0),
    WORD_ROW(cnt_leading_set_bits, "", "1 bits from bit 31 down", 1),
    WORD_ROW(cnt_leading_cleared_bits, "", "0 bits from bit 31 down", 1),
    WORD_ROW(cnt_trailing_set_bits, "", "1 bits from bit 0 up", 1),
    WORD_ROW(cnt_trailing_cleared_bits, "", "0 bits from bit 0 up", 1),
    WORD_ROW(count_bit_set, "", "the number of 1 bits", 1),
    WORD_ROW(count_bit_clear, "", "the number of 0 bits", 1),
};

PLAYGROUND_MAIN("bits",
                "bits: one 32-bit word x and the operations of libbits.so; the playground keeps x")
