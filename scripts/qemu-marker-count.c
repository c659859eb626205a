/*
 * A qemu-user plugin that counts the guest instructions executed between
 * marker points: ARM code that executes valgrind's client-request preamble
 * ("mov r12, r12, ror #3" ...), as the CALLGRIND_* macros of
 * bench/frame_profile.cpp do. At exit it prints one line per interval:
 *   interval N: COUNT
 * where interval 0 runs from the start to the first marker.
 *
 * Debian ships no qemu plugin header, so the few calls used are declared
 * here as qemu's public plugin API (version 1, qemu 7.x) defines them.
 */
#include <inttypes.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

typedef uint64_t qemu_plugin_id_t;
typedef struct qemu_info_t qemu_info_t;
struct qemu_plugin_tb;
struct qemu_plugin_insn;
enum qemu_plugin_cb_flags { QEMU_PLUGIN_CB_NO_REGS };
enum qemu_plugin_op { QEMU_PLUGIN_INLINE_ADD_U64 };
typedef void (*qemu_plugin_vcpu_tb_trans_cb_t)(qemu_plugin_id_t id, struct qemu_plugin_tb* tb);
typedef void (*qemu_plugin_vcpu_udata_cb_t)(unsigned int vcpu_index, void* userdata);
typedef void (*qemu_plugin_udata_cb_t)(qemu_plugin_id_t id, void* userdata);

void qemu_plugin_register_vcpu_tb_trans_cb(qemu_plugin_id_t id, qemu_plugin_vcpu_tb_trans_cb_t cb);
size_t qemu_plugin_tb_n_insns(const struct qemu_plugin_tb* tb);
struct qemu_plugin_insn* qemu_plugin_tb_get_insn(const struct qemu_plugin_tb* tb, size_t idx);
const void* qemu_plugin_insn_data(const struct qemu_plugin_insn* insn);
size_t qemu_plugin_insn_size(const struct qemu_plugin_insn* insn);
void qemu_plugin_register_vcpu_insn_exec_cb(struct qemu_plugin_insn* insn,
                                            qemu_plugin_vcpu_udata_cb_t cb,
                                            enum qemu_plugin_cb_flags flags, void* userdata);
void qemu_plugin_register_vcpu_insn_exec_inline(struct qemu_plugin_insn* insn,
                                                enum qemu_plugin_op op, void* ptr, uint64_t imm);
void qemu_plugin_register_atexit_cb(qemu_plugin_id_t id, qemu_plugin_udata_cb_t cb, void* userdata);
void qemu_plugin_outs(const char* string);

#define EXPORT __attribute__((visibility("default")))
EXPORT int qemu_plugin_version = 1;

/* The first word of the preamble: mov r12, r12, ror #3 (ARM state). */
static const uint32_t markerWord = 0xE1A0C1ECu;
enum { MAX_INTERVALS = 64 };

static uint64_t executed; /* the game is single-threaded: one vCPU counts */
static uint64_t markedAt[MAX_INTERVALS];
static int markers;

static void Marker(unsigned int vcpu, void* userdata)
{
    (void)vcpu;
    (void)userdata;
    if (markers < MAX_INTERVALS)
        markedAt[markers++] = executed;
}

static void Translate(qemu_plugin_id_t id, struct qemu_plugin_tb* tb)
{
    (void)id;
    size_t n = qemu_plugin_tb_n_insns(tb);
    for (size_t i = 0; i < n; i++) {
        struct qemu_plugin_insn* insn = qemu_plugin_tb_get_insn(tb, i);
        uint32_t word = 0;
        if (qemu_plugin_insn_size(insn) == 4)
            memcpy(&word, qemu_plugin_insn_data(insn), 4);
        /* The marker sees the count before its own instruction. */
        if (word == markerWord)
            qemu_plugin_register_vcpu_insn_exec_cb(insn, Marker, QEMU_PLUGIN_CB_NO_REGS, NULL);
        qemu_plugin_register_vcpu_insn_exec_inline(insn, QEMU_PLUGIN_INLINE_ADD_U64, &executed, 1);
    }
}

static void AtExit(qemu_plugin_id_t id, void* userdata)
{
    (void)id;
    (void)userdata;
    char line[80];
    uint64_t from = 0;
    for (int i = 0; i <= markers; i++) {
        uint64_t to = i < markers ? markedAt[i] : executed;
        snprintf(line, sizeof line, "interval %d: %" PRIu64 "\n", i, to - from);
        qemu_plugin_outs(line);
        from = to;
    }
}

EXPORT int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t* info, int argc, char** argv)
{
    (void)info;
    (void)argc;
    (void)argv;
    qemu_plugin_register_vcpu_tb_trans_cb(id, Translate);
    qemu_plugin_register_atexit_cb(id, AtExit, NULL);
    return 0;
}
