# The end of the mission line.
CameraFocus pin_id=290311 time=900 &
LoadNpc nid=203002 nname=alder pin_id=290312 &
LoadNpc nid=203004 nname=hazel pin_id=290313 &
BlinkMove nname=main pin_id=290301 fd=7
SoundPlay sd=10027 &
EmotionAnim et=Effect_npc_happy nname=alder dt=2000 &
EmotionAnim et=Effect_npc_happy nname=hazel dt=2000 &
TimeDelay dt=2400
AVGConversation convid=294060
ScreenText tid=294070 tnext=3200
ObjFadeOut NpcName=hazel ftime=500 &
ObjFadeOut NpcName=alder ftime=500
