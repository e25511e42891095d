@Ending 33

- bg=attic music=GLIMMER: My term was over. The next ferry was on the Thursday, and I told everybody so, out loud, three days in advance. | 我的任期结束了。下一班渡船在星期四，我提前三天就大声告诉了所有人。
-: It was horrible. People kept being nice to me. I can recommend it. | 太难熬了，大家一个劲儿地对我好。这种滋味，我推荐各位都尝尝。
-: I packed. It took longer than usual, because my things had somehow got all over the house. | 我开始收拾行李。这回比往常费时，因为我的东西不知怎么散得满屋子都是。
- fade bg=lamp_room show=teo: Teo was polishing something that didn't need it. | 泰奥在擦一样根本不用擦的东西。
teo smile: I've put a kink in the beam. Once a night, at nine, it'll sort of wink. That's you. That's your one. | 我给光束加了个小弯。每晚九点，它会眨一下眼。那一下是给你的，你专属的。
me: Won't that confuse the shipping? | 不会把过往的船弄糊涂吗？
teo wry: The shipping could do with some affection. | 过往的船也需要一点关爱嘛。
- bg=gallery show=suyin sleepy: Suyin had stayed up until ten in the morning, specially. | 素音特意熬到了上午十点。
suyin smile: I can hear as far as next winter now. There's somebody in it who walks like you. I'm not saying it is. | 我现在能一直听到明年冬天了。那里面有个人，走路很像你。我可没说就是你。
- bg=mending_room show=posy sad: Posy had my old coat over her knee. | 波茜膝上摊着我那件旧大衣。
posy smile 2: I've lined it. It still looks like a station platform, but now it's one where somebody's being met. | 我给它加了里子。看着还是像在月台上，不过现在是有人来接的那种月台了。
- bg=kitchen show=bram: I went to take my mug down. Bram put one finger on it. | 我伸手去摘我的杯子。布拉姆用一根手指按住了它。
bram: Stays. | 它留下。
me: But it's got my name on. | 可上面有我的名字。
bram smile: That's why. | 所以才留下。
- bg=stacks show=odile: Odile had the ledger open at the page with six names. She had the red ink out, and the ruler. | 奥黛尔把总账翻到写着六个名字的那一页，红墨水和尺子都摆好了。
odile: When an item leaves the Vault, we rule it through. | 物品离开微光阁时，我们要划线注销。
odile evade: However, I see that the cork has stuck. I shall have to put you down as "on loan". | 不过，我看瓶塞又粘住了。只好把你记作“外借”。
*: I'll write. | 我会写信的。
  -: I glanced at the nearest chair. It stood like a rock. | 我瞥了一眼最近的那把椅子。它稳如磐石。
  odile smile: So you will. How extraordinary. | 看来你真的会写。真是稀奇。
*: When am I due back? | 什么时候该归还？
  odile smile: November. There is a fine. | 十一月。逾期罚款。
- fade bg=undercroft music=UNDERTOW: I went down once more, by myself. Letter, scarf, oar, gull, fork. | 我又独自下去了一趟。信，围巾，桨，海鸥，音叉。
-: They would keep. But I had a feeling that if I had known any one of those five a little better, I'd have been asked along. | 它们还能等。可我总觉得，要是我跟那五个人里的哪一位再亲近些，就会有人邀我一起下来。
- fade bg=causeway music=GLIMMER sound=Gull: They all came to the end of the rocks, and waved until it was ridiculous. | 他们全都送到礁石尽头，挥手挥到有点滑稽的地步。
lodger enter: Hm, hm, hmm. | 嗯～嗯～嗯～
me: The house is still up. Was that what you wanted? | 房子还立着。这就是你想要的吗？
lodger: Better. Much better. | 好些了。好多了。
me: But not all of it. | 但还不是全部。
lodger: Five shut. Then one. | 五件还关着。然后还有一件。
me: I could have another go. I'm told that the sea isn't strict about the order of things. | 我可以再来一次。听说大海对先后顺序不怎么讲究。
-: It took off its hat to me. For a moment I nearly saw its face, and nearly knew it. | 它朝我脱帽致意。有那么一瞬，我差点看清它的脸，也差点认出它来。
lodger exit: Mind the posts. | 贴着路桩走。
- sound=Wave reward=9110: On the ferry I wrote five letters. When I looked up it was nine o'clock, and far behind us, the lighthouse winked. | 在渡船上，我写了五封信。抬起头时正好九点，远远的身后，灯塔眨了一下眼。
