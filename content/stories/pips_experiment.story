LoadNpc nid=203005 nname=pip pin_id=300005 &
BlinkMove nname=main pin_id=300002 fd=4 &
CameraFocus pin_id=300002 time=600
SoundPlay sd=10055 &
CameraShake sp=1500 ox=120 oy=60 time=500 &
EmotionAnim et=Effect_npc_startle nname=main dt=1200 &
TransformMove nname=pip pin_id=300004 speed=2.0
NpcFreeMove nname=pip tx=0.0 ty=50.0 td=20.0 rspd=2.0 spd=260.0 &
EmotionAnim et=Effect_npc_sweat nname=pip dt=1500
NpcFreeMove nname=pip sy=50.0 sd=20.0 rspd=2.0 spd=260.0
AVGConversation convid=301040
ObjFadeOut NpcName=pip ftime=500
