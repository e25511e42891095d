@Memory_01 65 keeper=suyin

- bg=stacks music=HEARTH sound=Paper: Filing old enquiries, I found one marked "Not found". In all the drawers, it was the only one. | 整理旧的问询单时，我发现一张标着“未寻获”。所有抽屉里，只此一张。
suyin sleepy: That's me. I told you I came about the fork. I asked about my ear first. | 那是我。我说过我是为音叉来的。其实我先问的是耳朵。
suyin: I had that fever on the ship, and when I woke, the left half of the world had gone. I thought, well, it happened at sea. | 我在船上发了那场高烧，醒来时，左半个世界不见了。我想，好歹是在海上丢的。
- fade bg=hall music=GLIMMER: She had crossed the causeway in concert shoes. Seven doctors had been very kind to her. She expected more of the same. | 她是穿着演出鞋走过堤道的。七位医生都对她非常和蔼。她以为这回也一样。
odile memory: Hearing, left. When did you last have it? Any distinguishing features? | 听力，左侧。最后一次使用是什么时候？有何特征？
suyin surprise memory: It was... fond of cellos. | 它……喜欢大提琴。
odile 2 memory: Please take a seat. | 请坐下等。
- bg=stacks memory: And Odile looked. She took down every box in the house. Bram held each shell to his head. Posy turned out the hats. | 奥黛尔真的去找了。她搬下了阁里的每一只箱子。布拉姆把每只海螺都贴到耳边。波茜把帽子全翻了过来。
suyin off memory: It took three days. They knew it wasn't there. So did I. But everyone else had told me to accept it, and nobody had looked. | 找了三天。他们知道不在那儿，我也知道。可别人都只劝我接受，没有一个人去找过。
odile sad memory: I am sorry. It is not here. It was evidently a very good one. | 很抱歉。不在这里。看得出，那是很好的一只。
suyin off memory: And then I could cry. You can't, you know, until someone has looked under everything. | 然后我才哭得出来。你知道的，得等有人把每样东西底下都翻过了，才哭得出来。
- fade bg=stacks show=suyin: She took the slip from me and smoothed it flat. | 她从我手里接过那张单子，把它抚平。
me: And you stayed. | 然后你就留下了。
suyin wry: Odile said that things sometimes come in on a later tide, and I was welcome to wait up. That's all the night watch is. | 奥黛尔说，有些东西会赶晚一班的潮水，我愿意的话可以熬夜等。我守夜，不过就是这么回事。
*: Are you still waiting? | 你还在等吗？
  suyin smile: No. But by then I'd met the night, and we got on. | 不等了。不过那时我已经认识了夜晚，我们很合得来。
*: Shall I mark it closed? | 要我把它注销吗？
  suyin smile: Leave it. It's the nicest review I ever had. | 留着吧。这是我得到过最好的评语。
-: I put it back. Underneath, in small print, I noticed a row of dates. Odile still checks, every spring. | 我把它放了回去。这时才看见底下有一行小字日期。每年春天，奥黛尔仍会再找一遍。
suyin closed reward=9110: I know. I hear her moving the boxes. On the right. | 我知道。我听得见她搬箱子。在右边。
